// For server programs that answer a web gateway: look up the request's variables, collect a page, and
// send it in place of the ordinary reply. Each operation reports its failure.
#pragma once

#include "remotecall/base/fields.h"

namespace remotecall {

/// Keeps a copy of the first item as the profile.
[[nodiscard]] bool SvrRPCCGISetup(Descriptors items);

/// The items are pairs of a name and the field for its value, which is blanked when there is none.
[[nodiscard]] bool SvrRPCCGIRead(Descriptors items);

/// Adds the fields to the page, as one line.
[[nodiscard]] bool SvrRPCCGIWrite(Descriptors items);

/// Adds the items to the page as they are.
[[nodiscard]] bool SvrRPCCGIWriteRaw(Descriptors items);

[[nodiscard]] bool SvrRPCCGIClear();

/// Sends the page as the call's first argument, and forgets it and the profile.
[[nodiscard]] bool SvrRPCCGIReturn();

}  // namespace remotecall
