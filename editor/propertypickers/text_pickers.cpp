// The pickers that edit a text of the object in a panel of their own: a list's items, a text of several
// lines, a field's discrete values and its range.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/objecttext/text_items.h"
#include "editor/properties/field_range.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_fitting.h"
#include "editor/propertypickers/list_item_lines.h"
#include "editor/propertypickers/picker_frame.h"
#include "editor/propertypickers/picker_values.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/fields/pictures/de_editing.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/values/field_values.h"

namespace editor {
namespace {

using runtime::FieldText;

inline const Name kListItemsPanel{"$prophor"};
inline const Name kMultiLinePanel{"$propmul"};
inline const Name kKeysOrValuesPanel{"$propctr"};
inline const Name kRangePanel{"$proprng"};

constexpr auto kValue = static_cast<std::size_t>(FieldText::Value);
constexpr auto kRange = static_cast<std::size_t>(FieldText::Range);
constexpr auto kDiscreteValues = static_cast<std::size_t>(FieldText::DiscreteValues);
constexpr std::size_t kMostValues = 100;
constexpr std::size_t kRowWidth = 30;
constexpr runtime::FieldId kFirstField = 1;
/// The width that a picker's text leaves to the window's right edge, in columns.
constexpr int kTextMargin = 2;
/// The button that accepts a text of several lines, under it.
constexpr runtime::FieldId kAcceptButton = 2;

std::string_view Shown(std::span<const char> text) {
    return std::string_view(text.data(), text.size());
}

/// The field as the runtime holds it, whose picture turns values from one form into the other.
runtime::FieldFormat FormatOfCurrentField() {
    SelectWorkWindow();
    return runtime::FormatOf(runtime::Field(runtime::CurrentPanel(), Editor().currentObject));
}

/// The length of one stored value of the field; a field that holds no value is given one byte.
std::size_t ValueLength(ObjectBlock& block) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    bool changed = false;
    if (layout.maximumLength == 0) {
        layout.maximumLength = 1;
        changed = true;
    }
    std::size_t length =
        runtime::DeEditInput(FormatOfCurrentField(), "", runtime::ValueForm::Runtime).value.size();
    if (length == 0) {
        layout.programLength = 1;
        length = 1;
        changed = true;
    }
    if (changed) {
        SelectWorkWindow();
        static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, block.data()));
    }
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    return length;
}

std::string AsShown(const runtime::FieldFormat& format, std::string_view stored) {
    return std::string(
               common::Trimmed(runtime::FormatForDisplay(format, stored, runtime::ValueForm::Runtime)))
        .substr(0, kRowWidth);
}

std::string AsStored(const runtime::FieldFormat& format, std::string_view typed, std::size_t length) {
    std::string stored = runtime::DeEditInput(format, typed, runtime::ValueForm::Runtime).value;
    stored.resize(length, ' ');
    return stored;
}

/// A row's value as it is stored: the value it first showed, whole, while the row still shows it (a row
/// is narrower than some values); else the text typed, de-edited.
std::string KeptOrTyped(const runtime::FieldFormat& format, std::string_view typed, std::string_view first,
                        std::size_t length) {
    if (!first.empty() && typed == common::Trimmed(AsShown(format, first))) return std::string(first);
    return AsStored(format, typed, length);
}

/// Stores the text item, or says that it does not fit; the row shows what it holds.
void StoreItem(EventBlock& events, std::size_t row, ObjectBlock& block, std::size_t item,
               std::string_view text) {
    if (!block.setText(item, text)) {
        RefusePickedText();
        return;
    }
    MarkStoredText(events, row, block.text(item));
}

}  // namespace

void PickListItems(EventBlock& events, std::size_t row, ShownRow place) {
    ObjectBlock& block = CurrentObjectBlocks().field;
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    PickerFrame frame(events, kListItemsPanel, place);
    frame.widenField(kFirstField, kTextMargin);
    frame.alignRight(kAcceptButton, kTextMargin);
    static LongTextValues text;
    const std::size_t itemLength = ListItemLength(layout);
    const ListItemLines lines = ShowListItems(block.text(kValue), itemLength, text.size());
    common::CopyPadded(text, lines.text);
    RegisterPickerValues(text);
    frame.converse(kFirstField);
    frame.close();
    if (!frame.modified() || frame.key() == runtime::key::kEscape) return;
    // A line longer than an item is refused, as a value that does not fit.
    const std::optional<std::string> items =
        ListItemsFromLines(Shown(text), itemLength, block.text(kValue).substr(lines.shownBytes));
    const std::int16_t before = layout.itemLength;
    layout.itemLength = static_cast<std::int16_t>(itemLength);
    if (!items || !block.setText(kValue, *items)) {
        layout.itemLength = before;
        RefusePickedText();
        return;
    }
    MarkStoredText(events, row, block.text(kValue));
}

void PickMultiLineValue(EventBlock& events, std::size_t row, ShownRow place) {
    ObjectBlock* const block = CurrentObjectBlock();
    if (block == nullptr) return;
    const std::size_t item = Editor().currentObject > 0 ? kValue : 0;
    PickerFrame frame(events, kMultiLinePanel, place);
    frame.widenField(kFirstField, kTextMargin);
    frame.alignRight(kAcceptButton, kTextMargin);
    static LongTextValues text;
    // A text of several lines leaves the last place of its field blank.
    const std::size_t shown = text.size() - 1;
    const std::string_view before = block->text(item);
    common::CopyPadded(text, before.substr(0, shown));
    RegisterPickerValues(text);
    frame.converse(kFirstField);
    frame.close();
    if (!frame.modified() || frame.key() == runtime::key::kEscape) return;
    // What the picker could not show follows what it did, as in the wide field over a row.
    const std::string edited = before.size() > shown ? JoinedLongText(Shown(text), before, shown)
                                                     : std::string(common::Trimmed(Shown(text)));
    StoreItem(events, row, *block, item, edited);
}

void PickDiscreteValues(EventBlock& events, std::size_t row, ShownRow place) {
    if (Editor().currentObject <= 0) return;
    ObjectBlock& block = CurrentObjectBlocks().field;
    const std::size_t length = ValueLength(block);
    const runtime::FieldFormat format = FormatOfCurrentField();
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    const std::string_view stored = block.text(kDiscreteValues);
    const std::size_t count = std::min(stored.size() / length, kMostValues);

    PickerFrame frame(events, kKeysOrValuesPanel, place);
    FitPickerList(frame.width(), frame.cellWidth());
    static KeyOrValueRows rows;
    for (auto& each : rows) each.fill(' ');
    for (std::size_t index = 0; index < count; ++index)
        common::CopyPadded(rows[index], AsShown(format, stored.substr(index * length, length)));
    RegisterPickerValues(rows);
    std::size_t shown = std::min(count + 1, kMostValues);
    auto occurrence = static_cast<std::int16_t>(shown);
    // Every key returns, so that a value typed into the last row makes room for one more at once.
    events.control.wait = runtime::WaitMode::EveryKeyReturns;
    for (;;) {
        SetPickerRows(static_cast<std::int16_t>(shown));
        frame.converse(kFirstField, occurrence);
        const runtime::KeyCode key = frame.key();
        if (key == runtime::key::kEnter || key == runtime::key::kEscape ||
            key == runtime::event::kWindowSwitched)
            break;
        const auto rowsShown = static_cast<std::int16_t>(shown);
        occurrence = std::clamp<std::int16_t>(frame.nextOccurrence(), 1, rowsShown);
        if (common::Trimmed(Shown(rows[shown - 1])).empty() || shown == kMostValues) continue;
        ++shown;
        // Down from the last row goes on into the new one.
        if (key == runtime::key::kDown && frame.endedOccurrence() == rowsShown)
            occurrence = static_cast<std::int16_t>(shown);
    }
    events.control.wait = runtime::WaitMode::ForInput;
    frame.close();
    if (!frame.modified() || frame.key() == runtime::key::kEscape) return;
    std::string values;
    for (std::size_t index = 0; index < shown; ++index) {
        const std::string_view typed = common::Trimmed(Shown(rows[index]));
        const std::string_view first = index < count ? stored.substr(index * length, length) : "";
        if (!typed.empty()) values += KeptOrTyped(format, typed, first, length);
    }
    // The values past the rows, and a last one shorter than the rest, stay as they were.
    values += stored.substr(count * length);
    StoreItem(events, row, block, kDiscreteValues, values);
}

void PickRange(EventBlock& events, std::size_t row, ShownRow place) {
    if (Editor().currentObject <= 0) return;
    ObjectBlock& block = CurrentObjectBlocks().field;
    const std::size_t length = ValueLength(block);
    const runtime::FieldFormat format = FormatOfCurrentField();
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    const std::string_view stored = block.text(kRange);

    PickerFrame frame(events, kRangePanel, place);
    frame.widenField(1, kTextMargin);
    frame.widenField(2, kTextMargin);
    static RangeValues bounds;
    for (auto& each : bounds) each.fill(' ');
    const auto storedBound = [&](std::size_t bound) {
        const bool held = (bound + 1) * length <= stored.size();
        const std::string_view each = held ? stored.substr(bound * length, length) : "";
        return IsOpenBound(each) ? std::string_view() : each;
    };
    for (std::size_t bound = 0; bound < bounds.size(); ++bound) {
        if (!storedBound(bound).empty())
            common::CopyPadded(bounds[bound], AsShown(format, storedBound(bound)));
    }
    RegisterPickerValues(bounds);
    frame.converse(1);
    frame.close();
    if (!frame.modified() || frame.key() == runtime::key::kEscape) return;
    // A bound left blank is none, and two are no range.
    std::array<std::optional<std::string>, 2> typed;
    for (std::size_t bound = 0; bound < bounds.size(); ++bound) {
        const std::string_view each = common::Trimmed(Shown(bounds[bound]));
        if (!each.empty()) typed[bound] = KeptOrTyped(format, each, storedBound(bound), length);
    }
    StoreItem(events, row, block, kRange, StoredRange(typed[0], typed[1], length));
}

}  // namespace editor
