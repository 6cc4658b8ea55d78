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

/// The items that the COBOL forms of the server's entries take, which have fixed lengths.
namespace cobol_items {

inline constexpr std::uint32_t kStartArgumentLength = 80;
inline constexpr std::uint32_t kProgramNameLength = 80;
inline constexpr std::uint32_t kDataAreaLength = 60000;
inline constexpr std::uint32_t kClientAddressLength = 15;

/// Room for this many `ArgumentEntry`s behind the count.
inline constexpr std::size_t kDescribedArguments = 20;
inline constexpr std::uint32_t kInformationLength =
    sizeof(DisplayNumber) + kDescribedArguments * sizeof(ArgumentEntry);
static_assert(kInformationLength == 328);

}  // namespace cobol_items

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
