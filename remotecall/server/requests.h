// A server program's waits for its client. Files, version queries and commands are served meanwhile.
#pragma once

#include <optional>

#include "remotecall/server/call_messages.h"
#include "remotecall/transport/raw_data.h"

namespace remotecall {

/// Waits for a call, or for a quit, which blanks the program name. A failure inside a message closes
/// the connection, since the rest of that message must not be read as new requests.
[[nodiscard]] bool SvrGetRequest(const RequestAreas& areas);

/// Both frame the data or not, as the client asked in its handshake.
[[nodiscard]] bool SendDataToRPCClient(common::ConstBytes data);
std::optional<RawData> GetDataFromRPCClient();

}  // namespace remotecall
