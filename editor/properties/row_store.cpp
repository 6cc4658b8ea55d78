#include "editor/properties/row_store.h"

#include <algorithm>
#include <cstdio>

#include "common/padded_text.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"

namespace editor {
namespace {

constexpr std::size_t kCellWidth = 30;
constexpr std::string_view kHexPrefix = "x\"";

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

void StoreLetters(const PropertyDescriptor& row, std::string_view text, const ObjectParts& parts) {
    const common::Bytes field = common::Slice(parts.letters, static_cast<std::size_t>(row.place),
                                              static_cast<std::size_t>(row.width));
    if (field.empty()) return;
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
                return;
            }
            std::ranges::fill(field, std::uint8_t{0});
            common::CopyClipped(field, common::AsBytes(text.substr(0, std::min(field.size(), kCellWidth))));
            return;
        }
        case Presentation::Character:
            field.front() = text.size() <= 1 ? static_cast<std::uint8_t>(text.empty() ? 0 : text.front())
                                             : HexByteIn(text);
            return;
        case Presentation::ByteNumber:
        case Presentation::Color: field.front() = static_cast<std::uint8_t>(NumberIn(text)); return;
        case Presentation::BitFlags: field.front() = HexByteIn(text); return;
        default: return;
    }
}

}  // namespace

std::int16_t NumberIn(std::string_view text) {
    int number = 0;
    bool negative = false;
    for (const char each : text) {
        if (each == '-') negative = true;
        if (each >= '0' && each <= '9') number = (number * 10 + (each - '0')) % 0x10000;
    }
    return static_cast<std::int16_t>(negative ? -number : number);
}

std::uint8_t HexByteIn(std::string_view text) {
    if (!text.starts_with(kHexPrefix)) return 0;
    unsigned value = 0;
    if (std::sscanf(std::string(text.substr(kHexPrefix.size())).c_str(), "%2x", &value) != 1) return 0;
    return static_cast<std::uint8_t>(value);
}

bool StoreRowValue(const PropertyDescriptor& row, const RowValue& value, const ObjectParts& parts) {
    if (row.isNumber()) {
        const auto place = static_cast<std::size_t>(row.place);
        if (!common::Holds(parts.numbers, place, sizeof(std::int16_t))) return true;
        const bool takesKey = row.presentation == Presentation::Key && value.key > 0;
        common::Store(parts.numbers, place, takesKey ? value.key : NumberIn(value.text));
        return true;
    }
    if (row.isText()) return value.textStored || StoreText(row, value, parts);
    StoreLetters(row, value.text, parts);
    return true;
}

}  // namespace editor
