// A COBOL program's data items, and the texts and numbers in them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/bytes.h"

namespace remotecall {

/// One data item in the descriptor form of the entries.
struct ArgDescriptor {
    void* address;
    std::uint32_t length;
    std::uint32_t notRead[2];

    /// Empty for an omitted item, which has no address.
    common::Bytes bytes() const { return {static_cast<std::uint8_t*>(address), address ? length : 0}; }
    std::string_view text() const { return common::AsText(bytes()); }
};
static_assert(sizeof(void*) != 4 || sizeof(ArgDescriptor) == 16);

using Descriptors = std::span<ArgDescriptor>;

template <typename Item>
ArgDescriptor Describe(Item& item) {
    return {&item, sizeof item};
}

constexpr bool IsBlankOrControl(char character) {
    return static_cast<unsigned char>(character) <= ' ';
}

/// The text of a field: up to a zero byte, without trailing blanks and control characters.
std::string FieldToString(std::string_view field);

/// Moves `text` into the item, cut to its length or padded with blanks.
void StringToField(const ArgDescriptor& field, std::string_view text);

/// Whether a flag field begins with `letter` (given as a capital) in either case.
bool IsFlag(std::string_view field, char letter);

/// The number that `text` begins with, after any blanks and with its sign; 0 when there is none.
long long ParseNumber(std::string_view text);

/// The last `width` digits of `number`, with leading zeros.
std::string FormatDigits(std::size_t number, std::size_t width);

inline constexpr std::size_t kReturnCodeWidth = 4;

/// The four digits with which copies, version checks and commands answer.
template <typename Code>
std::string FormatReturnCode(Code code) {
    return FormatDigits(static_cast<std::size_t>(code), kReturnCodeWidth);
}

}  // namespace remotecall
