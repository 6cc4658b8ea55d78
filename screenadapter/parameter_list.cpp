/*
 * Turns a parameter's number into the address that the program put in its list, and reads the item
 * behind it. The address lookup alone decides whether a parameter is given; the other readers
 * build on it, so a missing one yields an empty result.
 */
#include "screenadapter/parameter_list.h"

#include "common/padded_text.h"

namespace screenadapter {

std::uint8_t* ParameterList::address(Parameter parameter) const {
    const int index = static_cast<int>(parameter) - 1;
    if (list_ == nullptr || index < 0 || index >= kParameterCount) return nullptr;
    // Entries are 32-bit addresses: parameter 3 has index 2 and is read from bytes 8 to 11.
    const auto value =
        common::Load<std::uint32_t>({list_ + index * sizeof(std::uint32_t), sizeof(std::uint32_t)});
    return reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(value));
}

common::Bytes ParameterList::bytes(Parameter parameter, std::size_t length) const {
    std::uint8_t* const start = address(parameter);
    return start != nullptr ? common::Bytes(start, length) : common::Bytes();
}

std::string ParameterList::text(Parameter parameter, std::size_t length) const {
    const common::Bytes item = bytes(parameter, length);
    std::string_view text = common::AsText(item);
    // A program's item may be shorter than the limit: stop at its end mark when it has one.
    if (const std::size_t end = text.find('\0'); end != std::string_view::npos) text = text.substr(0, end);
    // Trimmed after the cut, so blanks before the zero byte go too.
    return std::string(common::Trimmed(text));
}

std::string ParameterList::givenLetters() const {
    std::string letters;
    for (int number = 1; number <= kParameterCount; ++number) {
        // The count runs on past 'Z': parameter 27 gives '[' and parameter 36 gives 'd'.
        if (has(static_cast<Parameter>(number))) letters += static_cast<char>('A' + number - 1);
    }
    return letters;
}

}  // namespace screenadapter
