#include "editor/celledit/value_picker.h"

#include <array>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/colours/colour_editor.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/control_rows.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_store.h"
#include "editor/properties/value_lists.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"

namespace editor {
namespace {

namespace event = runtime::event;

inline const Name kValueListPanel{"$proplst"};
constexpr std::size_t kItemWidth = 30;
constexpr std::size_t kMostItems = 30;
constexpr std::size_t kCustomColorItem = 12;
constexpr std::size_t kOtherSystemColorItem = 11;

using ItemArea = std::array<char, kItemWidth * kMostItems>;

/// The items offered, and the one the cursor starts on, from 1: the item of the row's present value when
/// it is listed, so that choosing it changes nothing. A value not listed starts on the first item, which
/// is then a choice like any other.
struct OfferedValues {
    std::vector<std::string> items;
    std::size_t start = 1;
    bool listed = true;

    bool isPresent(std::size_t chosen) const { return listed && chosen == start; }
};

std::string_view RowValueOf(std::size_t row) {
    const auto& cell = ShownProperties().values->rows[row].value;
    return std::string_view(cell.data(), cell.size());
}

void SetRowValue(std::size_t row, std::string_view value) {
    common::CopyPadded(ShownProperties().values->rows[row].value, value.substr(0, kItemWidth));
}

/// The cursor starts on the item of the row's present value: the last that the value begins with, so
/// that a value "10" is not taken for an item "1" before it.
void MarkCurrent(OfferedValues& offered, std::string_view value) {
    offered.listed = false;
    for (std::size_t index = 0; index < offered.items.size(); ++index) {
        const std::string_view each = ItemValue(offered.items[index]);
        if (!each.empty() && value.starts_with(each)) {
            offered.start = index + 1;
            offered.listed = true;
        }
    }
}

/// A table row's list, or the section of it that serves the field's control.
OfferedValues TableValues(const PropertyDescriptor& descriptor, std::string_view value) {
    OfferedValues offered;
    std::vector<std::string_view> items;
    if (descriptor.flags.has(PropertyFlag::ByControlType) && Editor().currentObject > 0) {
        const runtime::FieldAttributes& field = FieldAttributesOf(CurrentObjectBlocks().field);
        items = SectionFor(descriptor.values, static_cast<char>(field.controlType),
                           static_cast<char>(field.dataType));
    } else {
        items = ItemsOf(descriptor.values);
    }
    const std::uint8_t bits = HexByteIn(common::Trimmed(value));
    for (std::size_t index = 0; index < items.size(); ++index) {
        std::string item(items[index]);
        // A list of bits shows which are set.
        if (descriptor.presentation == Presentation::BitFlags && !item.empty())
            item.front() = index < 8 && (bits & (1U << index)) != 0 ? '+' : ' ';
        offered.items.push_back(item);
    }
    if (descriptor.presentation != Presentation::BitFlags) MarkCurrent(offered, common::Trimmed(value));
    return offered;
}

/// The values that a control gives for one of its properties.
OfferedValues EnumeratedValues(std::size_t row, std::int16_t code, std::string_view value) {
    OfferedValues offered{.listed = false};
    SelectWorkWindow();
    CustomControlBlock block;
    block.fieldId = Editor().currentObject;
    block.request = CustomControlBlock::kEnumeration;
    block.code = code;
    common::CopyPadded(block.name, common::Trimmed(std::string_view(
                                       ShownProperties().values->rows[row].label.data(), kItemWidth)));
    if (AskControl(block) == Result::Ok) {
        const auto count =
            std::min<std::size_t>(common::AsLength(common::Load<std::int16_t>(common::BytesOf(block.value))),
                                  kMostEnumeratedValues);
        const common::ConstBytes answers =
            common::Slice(common::BytesOf(block), offsetof(CustomControlBlock, value) + 2);
        for (std::size_t index = 0; index < count; ++index) {
            const auto each = common::Load<EnumeratedValue>(answers, index * sizeof(EnumeratedValue));
            const std::string_view itemValue =
                common::Trimmed(std::string_view(each.value.data(), each.value.size()));
            std::string item = std::string(itemValue) + "=" +
                               std::string(common::Trimmed(
                                   std::string_view(each.description.data(), each.description.size())));
            offered.items.push_back(item.substr(0, kItemWidth));
            if (!itemValue.empty() && value.starts_with(itemValue)) {
                offered.start = index + 1;
                offered.listed = true;
            }
        }
    }
    IssueWithName(FunctionCode::SelectWindow, kValueListPanel);
    return offered;
}

OfferedValues ControlValues(std::size_t row, std::int16_t code, std::string_view value) {
    OfferedValues offered;
    switch (code) {
        case kBooleanControlRow:
            offered.items = {"1 = True", "0 = False"};
            offered.start = value.starts_with('1') ? 1 : 2;
            return offered;
        case kEventControlRow:
            offered.items = {"Selected", "Not selected"};
            offered.start = value.empty() || static_cast<unsigned char>(value.front()) <= ' ' ? 2 : 1;
            return offered;
        case kColorPickerCode: {
            for (const SystemColorEntry& entry : kSystemColors) offered.items.emplace_back(entry.label);
            const std::int32_t number =
                static_cast<std::int32_t>(std::strtol(std::string(value).c_str(), nullptr, 10));
            offered.start = number < 0 ? kOtherSystemColorItem : kCustomColorItem;
            for (std::size_t index = 0; index + 2 < std::size(kSystemColors); ++index) {
                if (number < 0 && (number & 0xFF) == kSystemColors[index].number) offered.start = index + 1;
            }
            return offered;
        }
        default: return EnumeratedValues(row, code, value);
    }
}

/// The colour dialog: the colour chosen as red + 256 green + 65536 blue, or nothing.
std::optional<std::int32_t> AskForColor() {
    ColourRecordBlock record;
    record.colours.foreground.kind = static_cast<runtime::ColorKind>('?');
    if (Call(FunctionCode::AskForColor, record) != Result::Ok) return std::nullopt;
    const runtime::ColorSpec& chosen = record.colours.foreground;
    if (chosen.kind != runtime::ColorKind::Rgb) return std::nullopt;
    return chosen.red + 256 * chosen.green + 65536 * chosen.blue;
}

/// Whether the list ended on a choice of the user's, and not by a switch to another window.
bool WasChosen(const EventBlock& events) {
    return events.record.key == event::kSelectionChanged || events.record.key == runtime::key::kEnter;
}

void ApplySystemColorChoice(EventBlock& events, std::size_t row, std::size_t chosen, std::size_t started) {
    if (chosen == kOtherSystemColorItem || chosen == 0 || chosen > std::size(kSystemColors)) return;
    if (chosen == kCustomColorItem) {
        const std::optional<std::int32_t> color = AskForColor();
        if (!color) return;
        SetRowValue(row, std::to_string(*color));
    } else {
        if (chosen == started) return;
        SetRowValue(row, SystemColorValue(kSystemColors[chosen - 1].number));
    }
    events.control.modified = runtime::YesNo::Yes;
}

/// What the picker offers for the row: its list, or a control's values.
OfferedValues ValuesOf(std::size_t row) {
    const PropertyRowsShown& shown = ShownProperties();
    const std::string_view value = common::Trimmed(RowValueOf(row));
    if (row < shown.tableRows) return TableValues(shown.table[row], RowValueOf(row));
    return ControlValues(row, shown.itemCodes[row], value);
}

void ApplyChoice(EventBlock& events, std::size_t row, const OfferedValues& offered, std::size_t chosen) {
    const PropertyRowsShown& shown = ShownProperties();
    const bool isTableRow = row < shown.tableRows;
    if (isTableRow && shown.table[row].presentation == Presentation::BitFlags) {
        if (chosen == 0 || chosen > 8) return;
        const std::uint8_t bits = HexByteIn(common::Trimmed(RowValueOf(row)));
        SetRowValue(row, runtime::FormatHexLiteral(static_cast<std::uint8_t>(bits ^ (1U << (chosen - 1)))));
        events.control.modified = runtime::YesNo::Yes;
        return;
    }
    const std::int16_t code = isTableRow ? std::int16_t{0} : shown.itemCodes[row];
    if (code == kColorPickerCode) return ApplySystemColorChoice(events, row, chosen, offered.start);
    if (code >= kFirstPickerCode || offered.isPresent(chosen) || chosen == 0 || chosen > offered.items.size())
        return;
    SetRowValue(row, ItemValue(offered.items[chosen - 1]));
    events.control.modified = runtime::YesNo::Yes;
}

}  // namespace

std::string_view ItemValue(std::string_view item) {
    const std::size_t equals = item.find('=');
    std::string_view value = item.substr(0, equals);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    return value;
}

std::string SystemColorValue(std::int16_t number) {
    const auto value = static_cast<std::int32_t>(0x80000000U | static_cast<std::uint32_t>(number & 0xFF));
    return std::to_string(value);
}

void PickPropertyValue(EventBlock& events, std::size_t row, ShownRow place) {
    const OfferedValues offered = ValuesOf(row);
    std::int16_t cellWidth = 1;
    const std::int16_t width = OpenPickerWindow(place, kValueListPanel, cellWidth);
    FitPickerList(width, cellWidth);
    static ItemArea items;
    items.fill(' ');
    RegisterPickerValues(items);
    const std::size_t count = std::min(offered.items.size(), kMostItems);
    for (std::size_t index = 0; index < count; ++index)
        common::CopyPadded(std::span(items).subspan(index * kItemWidth, kItemWidth), offered.items[index]);
    SetPickerRows(static_cast<std::int16_t>(count));
    Issue(FunctionCode::DisplayWindow);
    events.record.next.occurrence = static_cast<std::int16_t>(offered.start);
    events.control.wait = runtime::WaitMode::ForInput;
    const runtime::YesNo before = events.control.modified;
    ConversePicker(events, kValueListPanel, 1);
    // Only a choice changes the row.
    events.control.modified = before;
    std::size_t chosen = static_cast<std::size_t>(std::max<std::int16_t>(events.record.ended.occurrence, 0));
    // Ended past the items: the present value stays, when there is one.
    if (chosen == 0 || chosen > count) chosen = offered.listed ? offered.start : 0;
    ClosePickerWindow(events, kValueListPanel);
    // Only a choice is applied, as in the other pickers: Esc, or leaving the list for another window,
    // keeps the row as it was.
    if (!WasChosen(events)) return;
    ApplyChoice(events, row, offered, chosen);
}

std::string ActiveXFontText(const FontDialogRecord& font) {
    std::string text =
        "name=" + std::string(common::Trimmed(std::string_view(font.face.data(), font.face.size())));
    text += ";size=" + std::to_string(font.metrics.pointSize) + "000";
    text += std::string(";weight=") + (font.style.weight == runtime::Weight::Bold ? "900" : "500");
    if (font.style.italic != 0) text += ";italic=1";
    if (font.style.underline != 0) text += ";underline=1";
    if (font.style.strikeout != 0) text += ";strikethrough=1";
    return text;
}

void PickActiveXFont(EventBlock& events, std::size_t row) {
    FontDialogRecord font;
    Issue(FunctionCode::AskForFont, font);
    if (font.metrics.cellHeight == 0) return;
    // The font is longer than the cell: the row is applied from the buffer, blank past the font so that
    // nothing of a text edited before goes with it. A font longer than the control takes is refused when
    // the row is applied, as any other value.
    auto& buffer = ShownProperties().values->longText;
    buffer.fill(' ');
    common::CopyPadded(buffer, ActiveXFontText(font));
    HoldLongText(row);
    events.control.modified = runtime::YesNo::Yes;
}

}  // namespace editor
