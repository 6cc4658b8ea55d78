// The block of `call-screen-adapter`: a list of addresses of the program's own data items.
#pragma once

#include <cstdint>
#include <string>

#include "common/bytes.h"
#include "runtime/core/calls/parameter_block.h"

namespace screenadapter {

/// The places of the list that the adapter uses, counted from 1. No other is read or written.
enum class Parameter : int {
    Command = 1,
    Screen = 2,
    Values = 3,
    Attributes = 4,
    Types = 5,
    CursorField = 6,
    CursorOffset = 7,
    Location = 8,
    ControlKeys = 9,
    ReturnKey = 10,
    TableIndex = 13,
    PanelFile = 15,
    ScreenDescription = 17,
    CursorDescription = 19,
    FieldDescription = 21,
    CurrentValue = 23,
    MessageNumber = 24,
    RepeatTable = 25,
    MessageRequest = 27,
    Title = 36,
    CancelKeys = 37,
    Processing = 39,
    VirtualSize = 42,
    SelectArea = 43,
    ScrollBlock = 44,
    NameArea = 45,
};

inline constexpr int kParameterCount = 50;

inline constexpr std::size_t kCommandLength = 3;
inline constexpr std::size_t kScreenNameLength = 4;
/// How much of a file name the program's item is read for.
inline constexpr std::size_t kFileNameLength = 80;

#pragma pack(push, 1)

/// Parameters 8 and 42 are pairs of words.
struct WordPair {
    std::int16_t first;
    std::int16_t second;
};

#pragma pack(pop)

/// A view of the list. Each item is as long as its use says; the program must make it so.
class ParameterList {
public:
    explicit ParameterList(runtime::ParameterBlock block) : list_(block.address()) {}

    /// Null for a parameter that is not given.
    std::uint8_t* address(Parameter parameter) const;
    bool has(Parameter parameter) const { return address(parameter) != nullptr; }

    /// The item, as `length` bytes. Empty when it is not given.
    common::Bytes bytes(Parameter parameter, std::size_t length) const;

    template <common::Packed Item>
    Item* as(Parameter parameter) const {
        return reinterpret_cast<Item*>(address(parameter));
    }

    /// A 16-bit item, or nothing.
    std::int16_t* word(Parameter parameter) const {
        return reinterpret_cast<std::int16_t*>(address(parameter));
    }

    /// The text of the item up to its first zero byte, without trailing blanks, of at most `length`.
    std::string text(Parameter parameter, std::size_t length) const;

    /// One letter for each parameter given: 'A' for the first, 'B' for the second...
    std::string givenLetters() const;

private:
    std::uint8_t* list_;
};

}  // namespace screenadapter
