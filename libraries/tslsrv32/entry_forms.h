// Between the C arguments and answers of the exports and the types of the package.
#pragma once

#include <cstdint>
#include <string_view>

#include "remotecall/base/fields.h"
#include "remotecall/base/result.h"
#include "remotecall/session/task_data.h"
#include "remotecall/transport/raw_data.h"

namespace entries {

inline std::string_view TextAt(const char* text) {
    return text ? text : "";
}

inline remotecall::Descriptors ListAt(remotecall::ArgDescriptor* first, std::uint16_t count) {
    return {first, first ? count : 0u};
}

/// What `work` answers, or `refusal` when another exchange is under way.
template <typename Answer, typename Work>
Answer Exclusively(Answer refusal, const Work& work) {
    Answer answer = std::move(refusal);
    remotecall::RunExclusively([&] { answer = work(); });
    return answer;
}

/// For the client's entries, which answer a `Result`.
int ResultOf(const auto& work) {
    return static_cast<int>(Exclusively(remotecall::Result::NotStarted, work));
}

/// For the entries that answer 0 for success and 1 for failure.
inline int StatusOf(bool succeeded) {
    return succeeded ? 0 : 1;
}

/// For the entries that send raw data, which answer 1 for success and 0 for failure.
int SendRaw(const void* data, int length, const auto& send) {
    if (length < 0 || (length > 0 && !data)) return false;
    const common::ConstBytes bytes(static_cast<const std::uint8_t*>(data), length);
    return Exclusively(false, [&] { return send(bytes); });
}

/// For the entries that hand raw data over to the caller.
HGLOBAL ReceiveRaw(std::uint32_t* length, const auto& receive) {
    auto data = Exclusively(std::optional<remotecall::RawData>(), receive);
    if (!data) return nullptr;
    if (length) *length = data->length;
    return data->block.detach();
}

}  // namespace entries
