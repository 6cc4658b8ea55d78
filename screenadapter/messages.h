// Numbered messages, read from a message file: a panel file whose members are message texts named by
// the number in three digits.
#pragma once

#include <cstddef>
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

/// Which message to show: a number, or the text itself.
struct MessageChoice {
    static constexpr std::int16_t kSecondWord = -1;  // In the first word: the number is in the second.
    static constexpr std::int16_t kInlineText = -1;  // In both words: the text follows.

    std::int16_t first;
    std::int16_t second;
    char unused[3];
    char text[kLongestMessage];
};
static_assert(sizeof(MessageChoice) == 87);
static_assert(offsetof(MessageChoice, text) == 7);

#pragma pack(pop)

/// Fills in a request that carries the mark; leaves any other item alone.
void AnswerMessageRequest(MessageRequest& request);

/// The message that a choice names. An item that holds no -1 need be no longer than its first
/// word; one that names the text itself must hold all of it.
std::optional<std::string> ReadMessage(const std::uint8_t* choice);

/// Shows the text in a box titled "Message".
void ShowMessage(const std::string& text);

}  // namespace screenadapter
