// The push: either side sends a file, and the other acknowledges each block.
#pragma once

#include <functional>
#include <string>

#include "remotecall/files/file_blocks.h"

namespace remotecall {

/// A server words the failures of gets and pushes alike.
inline constexpr Wording kServerCopyWording{"Cannot send data to client in HandleCopyTo",
                                            "Cannot receive data from client in HandleCopyTo",
                                            "Data stream is out of synchronization in HandleCopyTo"};

/// `remoteName` must fit its field. Nothing is sent when the local file cannot be opened.
CopyOutcome PushFile(Link link, const std::string& localName, const std::string& remoteName,
                     Conversion conversion = Conversion::None);

/// Decides whether the peer may write to a path.
using PathFilter = std::function<bool(const std::string&)>;

/// Receives a push whose code has been read, to any path unless there is a filter. The old file stays as
/// it was unless all of the new one arrives. Answers whether the conversation can go on.
[[nodiscard]] bool HandleCopyTo(Link link, const PathFilter& accepts = {});

}  // namespace remotecall
