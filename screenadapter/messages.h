// Numbered messages, read from a message file: a panel file whose members are message texts named by
// the number in three digits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "screenadapter/parameter_list.h"

namespace screenadapter {

inline constexpr std::size_t kLongestMessage = 80;

/// "msgs." and the runtime prefix; with its switch, the current panel file's name up to the full stop of
/// its own name, and ".msg".
std::string MessageFileName();

/// Nothing for message 0. A message that cannot be read is "message 007 not found", for number 7.
/// At most `kLongestMessage` characters. The panel file that was current stays current.
std::optional<std::string> ReadMessage(std::int16_t number);

#pragma pack(push, 1)

/// A program's question for a message: it is answered when no screen is named.
struct MessageRequest {
    static constexpr std::string_view kMark = "zzzm";

    char mark[4];
    std::int16_t number;
    std::int16_t length;  // Of the text without trailing blanks.
    char text[kLongestMessage];
};
static_assert(sizeof(MessageRequest) == 88);

#pragma pack(pop)

/// Fills in a request that carries the mark; leaves any other item alone.
void AnswerMessageRequest(MessageRequest& request);

/// Shows the message in a box titled "Message", when there is one.
void ShowMessage(std::int16_t number);

}  // namespace screenadapter
