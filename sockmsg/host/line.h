// How the process's one host connection frames and encodes its messages.
#pragma once

#include <chrono>

#include "sockmsg/protocol/framer.h"

namespace sockmsg {

/// How long a call waits for a message, and how long bytes without framing are gathered into one.
inline constexpr std::chrono::milliseconds kMessageWait{500};

/// How long a host may fall silent within a message or a negotiation.
inline constexpr std::chrono::seconds kLongestSilence{10};

/// Begins a new stream with this framing.
void SetCommType(CommType type);
Framer& CurrentFramer();

/// Whether messages travel as EBCDIC. No export switches this on.
void SetTranslateEbcdic(bool translate);
bool TranslatesEbcdic();

}  // namespace sockmsg
