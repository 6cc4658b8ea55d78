#include "editor/properties/row_store.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "common/padded_text.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"

namespace editor {
namespace {

constexpr std::size_t kCellWidth = 30;
constexpr std::size_t kHexPrefixLength = 2;
/// A byte takes what is typed as a signed or as an unsigned number.
constexpr int kLowestByte = -128;
constexpr int kHighestByte = 255;

/// A text item in the form that its way of showing asks.
bool StoreText(const PropertyDescriptor& row, const RowValue& value, const ObjectParts& parts) {
    const auto index = static_cast<std::size_t>(row.textIndex());
    // A row edited at length may be longer than its cell.
    const std::string_view text =
        row.flags.has(PropertyFlag::LongText) ? value.text : value.text.substr(0, kCellWidth);
    switch (row.presentation) {
        case Presentation::Letters: return parts.setText(index, text);
        case Presentation::FileName: {
            if (text.empty()) return parts.setText(index, "");
            const runtime::RepeatFileReference reference{runtime::RepeatFileReference::kMark,
                                                         static_cast<std::int16_t>(text.size())};
            std::string item(reinterpret_cast<const char*>(&reference), sizeof reference);
            return parts.setText(index, item + std::string(text));
        }
        case Presentation::StaticText: {
            const bool isLine =
                common::Load<runtime::StaticAttributes>(parts.letters).type == runtime::StaticType::Line;
            if (!isLine) return parts.setText(index, text);
            std::string item(parts.text(index));
            if (item.empty()) item.resize(1);
            item.front() = static_cast<char>(HexByteIn(text));
            return parts.setText(index, item);
        }
        default:
            // Lists of numbers, values and ranges come as bytes from their pickers.
            if (value.byteLength == 0) return true;
            return parts.setText(index, value.bytes.substr(0, value.byteLength));
    }
}

/// The whole number that the text holds, as far as it goes beyond a word.
std::int32_t WholeNumberIn(std::string_view text) {
    constexpr std::int32_t kBeyond = 0x10000;
    std::int32_t number = 0;
    bool negative = false;
    for (const char each : text) {
        if (each == '-') negative = true;
        if (each >= '0' && each <= '9') number = std::min(number * 10 + (each - '0'), kBeyond);
    }
    return negative ? -number : number;
}

bool StoreLetters(const PropertyDescriptor& row, std::string_view text, const ObjectParts& parts) {
    const common::Bytes field = common::Slice(parts.letters, static_cast<std::size_t>(row.place),
                                              static_cast<std::size_t>(row.width));
    if (field.empty()) return true;
    switch (row.presentation) {
        case Presentation::Letters:
        case Presentation::LettersOrDefault:
        case Presentation::LettersOrYes: {
            const bool isZero =
                (row.presentation == Presentation::LettersOrDefault && text.starts_with("Default")) ||
                (row.presentation == Presentation::LettersOrYes && text.starts_with("Yes")) ||
                (row.presentation == Presentation::Letters && row.width == 1 && text.starts_with("No"));
            if (isZero) {
                field.front() = 0;
                return true;
            }
            std::ranges::fill(field, std::uint8_t{0});
            common::CopyClipped(field, common::AsBytes(text.substr(0, std::min(field.size(), kCellWidth))));
            return true;
        }
        case Presentation::Character:
            field.front() = text.size() <= 1 ? static_cast<std::uint8_t>(text.empty() ? 0 : text.front())
                                             : HexByteIn(text);
            return true;
        case Presentation::ByteNumber:
        case Presentation::Color: {
            const std::int32_t number = WholeNumberIn(text);
            if (number < kLowestByte || number > kHighestByte) return false;
            field.front() = static_cast<std::uint8_t>(number);
            return true;
        }
        case Presentation::BitFlags: field.front() = HexByteIn(text); return true;
        default: return true;
    }
}

}  // namespace

std::optional<std::int16_t> WordIn(std::string_view text) {
    const std::int32_t number = WholeNumberIn(text);
    if (number < INT16_MIN || number > INT16_MAX) return std::nullopt;
    return static_cast<std::int16_t>(number);
}

std::int16_t NumberIn(std::string_view text) {
    return WordIn(text).value_or(0);
}

std::uint8_t HexByteIn(std::string_view text) {
    const bool isLiteral =
        text.size() > kHexPrefixLength && (text[0] == 'x' || text[0] == 'X') && text[1] == '"';
    if (!isLiteral) return 0;
    unsigned value = 0;
    if (std::sscanf(std::string(text.substr(kHexPrefixLength)).c_str(), "%2x", &value) != 1) return 0;
    return static_cast<std::uint8_t>(value);
}

bool StoreRowValue(const PropertyDescriptor& row, const RowValue& value, const ObjectParts& parts) {
    if (row.isNumber()) {
        const auto place = static_cast<std::size_t>(row.place);
        if (!common::Holds(parts.numbers, place, sizeof(std::int16_t))) return true;
        const bool takesKey = row.presentation == Presentation::Key && value.key > 0;
        const std::optional<std::int16_t> number = takesKey ? value.key : WordIn(value.text);
        if (!number) return false;
        common::Store(parts.numbers, place, *number);
        return true;
    }
    if (row.isText()) return value.textStored || StoreText(row, value, parts);
    return StoreLetters(row, value.text, parts);
}

}  // namespace editor
