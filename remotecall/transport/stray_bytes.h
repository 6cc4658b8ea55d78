// Bytes that arrive where none should, usually the last words of a COBOL run-time system that failed.
#pragma once

#include <cstdint>
#include <string_view>

#include "remotecall/transport/exchange.h"

namespace remotecall {

/// Reports `first` and some of the bytes that are already waiting behind it.
void ShowUnexpectedData(Link link, std::uint8_t first);

/// Reports what the server sends within a second, in place of a valid `expected` ("response", "handshake").
void ShowServerOutput(Link link, std::string_view expected);

/// Receives up to and including the start of the server's next frame. Stray bytes that arrive together
/// with it are reported.
[[nodiscard]] bool SkipUnexpectedData(Exchange& exchange);

/// Whether an idle connection to a server may be used again: it is open and nothing has arrived on it.
[[nodiscard]] bool CheckServerConnection(Channel& channel);

}  // namespace remotecall
