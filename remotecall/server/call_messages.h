// The server's half of a call: the request that it reads and the replies that it sends.
#pragma once

#include "common/padded_text.h"
#include "remotecall/base/fields.h"
#include "remotecall/session/task_data.h"

namespace remotecall {

inline constexpr char kGetRequestFailed[] = "Cannot get data from client in SvrGetRequest";

/// The argument information is a count, followed by one `ArgumentEntry` for each argument.
using DisplayNumber = common::PaddedText<8>;

struct ArgumentEntry {
    /// From 1.
    DisplayNumber number;
    DisplayNumber size;
};

/// Where a request is delivered.
struct RequestAreas {
    ArgDescriptor program;
    /// The arguments, one after the other.
    ArgDescriptor data;
    ArgDescriptor information;
};

/// Reads a request whose code has been read. One that does not fit the areas is reported and refused.
[[nodiscard]] bool ReadCallRequest(TaskData& task, const RequestAreas& areas);

/// Replies with the arguments of the request, as they stand in `data` now.
[[nodiscard]] bool SvrReturnDataToClient(common::ConstBytes data);

/// Replies that the program could not be executed.
[[nodiscard]] bool SvrReturnCallError();

}  // namespace remotecall
