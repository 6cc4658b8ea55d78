#include "remotecall/base/fields.h"

#include <cstdlib>

#include "common/padded_text.h"

namespace remotecall {

std::string FieldToString(std::string_view field) {
    field = common::UpToNul(field);
    while (!field.empty() && IsBlankOrControl(field.back())) field.remove_suffix(1);
    return std::string(field);
}

void StringToField(const ArgDescriptor& field, std::string_view text) {
    common::CopyPadded(common::AsChars(field.bytes()), text);
}

bool IsFlag(std::string_view field, char letter) {
    return !field.empty() && common::UpperCaseChar(field.front()) == letter;
}

long long ParseNumber(std::string_view text) {
    return std::atoll(std::string(text).c_str());
}

std::string FormatDigits(std::size_t number, std::size_t width) {
    const std::string padded = std::string(width, '0') + std::to_string(number);
    return padded.substr(padded.size() - width);
}

}  // namespace remotecall
