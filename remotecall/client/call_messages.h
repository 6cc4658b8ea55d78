// The client's half of a call: the request that it sends and the reply that it reads.
#pragma once

#include <string_view>

#include "remotecall/base/fields.h"
#include "remotecall/session/task_data.h"

namespace remotecall {

[[nodiscard]] Result StandardCallClientSend(Connection& connection, std::string_view program,
                                            Descriptors arguments);

struct ReplyOutcome {
    Result result;
    /// The server has announced that it closes the connection.
    bool serverCloses = false;
};

/// Reads the reply into `arguments`, never beyond an item's length. A descriptor of length 0 is the
/// exception: its caller has left the length to the server, and finds it there afterwards.
[[nodiscard]] ReplyOutcome ReceiveCallReply(Connection& connection, std::string_view program,
                                            Descriptors arguments);

}  // namespace remotecall
