// Raw data on a socket that `ConnectToRPCServer` gave to the calling program.
#pragma once

#include <optional>

#include "remotecall/transport/raw_data.h"

namespace remotecall {

[[nodiscard]] bool SendDataToRPCServer(SOCKET socket, common::ConstBytes data);

/// Meanwhile stores the files that the server pushes, and answers its version queries.
std::optional<RawData> GetDataFromRPCServer(SOCKET socket);

}  // namespace remotecall
