// The get: a client asks for a server's file, block by block.
#pragma once

#include <string>

#include "remotecall/files/file_blocks.h"

namespace remotecall {

/// Adds the server's file to the end of the local one, which stays as it was unless all of it arrives.
/// `serverName` must fit its field.
CopyOutcome GetFileFromServer(Channel& channel, const std::string& localName, const std::string& serverName,
                              Conversion conversion);

/// Serves a get whose code has been read, and answers whether the connection is still in step.
[[nodiscard]] bool HandleCopyFrom(Channel& channel);

}  // namespace remotecall
