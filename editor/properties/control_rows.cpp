/*
 * Lists what a live control offers by asking it index by index until it refuses, answers a blank
 * name or the rows run out, and carries edited rows back. One writer is passed through the three
 * listing functions, so they share its count of used rows. Property values come from the control
 * itself, while selected events and the save file's name are read from the items in the field's
 * value. Each row's code decides which of the two an edit reaches. The control is asked only after
 * the work window has been selected.
 */
#include "editor/properties/control_rows.h"

#include <algorithm>
#include <optional>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

constexpr std::size_t kCellWidth = 30;
// Both the label of the row and the name of its item, "/sav_file=".
constexpr std::string_view kSaveFileName = "sav_file";
// Its first letter is what `ApplyControlProperty` tests, so the two must change together.
constexpr std::string_view kSelected = "Selected";
/// What begins each item of the field's value.
constexpr char kItemMark = '/';
constexpr auto kValueItem = static_cast<std::size_t>(runtime::FieldText::Value);

std::string_view TextOf(std::span<const char> text) {
    return common::Trimmed(std::string_view(text.data(), text.size()));
}

// Each request starts from a new block, so no name, value or flags of an earlier answer are
// carried into the next one.
CustomControlBlock FreshBlock(runtime::FieldId field) {
    CustomControlBlock block;
    block.fieldId = field;
    return block;
}

/// The value of a readable property, asked by its name, or blank when the control cannot say.
std::string ValueOf(runtime::FieldId field, std::string_view name) {
    CustomControlBlock block = FreshBlock(field);
    block.request = CustomControlBlock::kValueOfNamed;
    common::CopyPadded(block.name, name);
    if (AskControl(block) != Result::Ok) return "";
    return std::string(TextOf(block.value));
}

/// The items that the field's value holds, behind its image and file names.
std::string_view ItemsOfField() {
    return CurrentObjectBlocks().field.text(kValueItem);
}

// A boolean, held directly or by reference, gets the editor's own row code in place of the
// control's. A reference to any other type keeps the control's code.
std::int16_t CodeOf(const CustomControlBlock& block) {
    const bool isBoolean = block.valueType == CustomControlBlock::kBoolean ||
                           (block.valueType == CustomControlBlock::kReference &&
                            block.referencedType == CustomControlBlock::kBoolean);
    return isBoolean ? std::int16_t{kBooleanControlRow} : block.code;
}

/// The properties: a control may answer one name twice in a row (reading and writing), which is one
/// row, readable when either says so. Entries that take parameters make no row.
void ListProperties(runtime::FieldId field, ControlRowWriter& writer) {
    // A property is held back until the next name is seen, because a second entry of the same name
    // may still add the flag that makes it readable.
    struct Pending {
        std::string name;
        std::int16_t code = 0;
        std::uint16_t flags = 0;
    };
    std::optional<Pending> pending;
    // Writes the property held back, if there is one. False means that the writer has no more
    // room; having nothing to write counts as success.
    const auto complete = [&] {
        if (!pending) return true;
        const bool readable = (pending->flags & CustomControlBlock::kReadable) != 0;
        return writer.add(pending->name, pending->code, readable ? ValueOf(field, pending->name) : "");
    };
    for (std::int16_t index = 0;; ++index) {
        CustomControlBlock block = FreshBlock(field);
        block.request = CustomControlBlock::kNextProperty;
        block.index = index;
        if (AskControl(block) != Result::Ok) break;
        const std::string name(TextOf(block.name));
        if (name.empty()) break;
        if (pending && name == pending->name) {
            // Only the flags are merged; the code stays that of the first entry. If the first
            // lacks `kReadable` and the second has it, the single row shows a value.
            pending->flags |= block.flags;
            continue;
        }
        if (!complete()) return;
        pending.reset();
        if (block.parameters == 0 && block.moreParameters == 0)
            pending = Pending{name, CodeOf(block), block.flags};
    }
    // The loop ends without a following name to push out the last property, so it is written here.
    static_cast<void>(complete());
}

// Here each entry makes its own row, and its value is asked for without looking at the flags.
void ListExtendedProperties(runtime::FieldId field, ControlRowWriter& writer) {
    for (std::int16_t index = 0;; ++index) {
        CustomControlBlock block = FreshBlock(field);
        block.request = CustomControlBlock::kNextExtendedProperty;
        block.index = index;
        if (AskControl(block) != Result::Ok) return;
        const std::string name(TextOf(block.name));
        if (name.empty() || !writer.add(name, CodeOf(block), ValueOf(field, name))) return;
    }
}

void ListEvents(runtime::FieldId field, ControlRowWriter& writer) {
    const std::string_view items = ItemsOfField();
    for (std::int16_t index = 0;; ++index) {
        CustomControlBlock block = FreshBlock(field);
        block.request = CustomControlBlock::kNextEvent;
        block.index = index;
        if (AskControl(block) != Result::Ok) return;
        const std::string name(TextOf(block.name));
        if (name.empty()) return;
        // An event has no value: its bare item "/name" being among the field's items is what
        // selects it.
        const bool selected = FindPropertyItem(items, "/" + name).has_value();
        if (!writer.add(name, kEventControlRow, selected ? kSelected : "")) return;
    }
}

// A property's key includes "=", so what follows the key in an item is the value. An event's key
// is the whole item.
std::string KeyOf(std::string_view name, std::int16_t code) {
    std::string key = "/" + std::string(name);
    if (code != kEventControlRow) key += '=';
    return key;
}

/// The value of the save file's item, as it was written and not doubled.
std::string SaveFileName() {
    const std::string_view items = ItemsOfField();
    const std::string key = KeyOf(kSaveFileName, kSaveFileRow);
    const std::optional<ItemPlace> place = FindPropertyItem(items, key);
    if (!place) return "";
    // The item's length counts the key too, so it is taken off. In "/sav_file=a.txt" the item has
    // 15 characters and the key 10, which leaves the 5 of "a.txt".
    return UndoubledBackslashes(items.substr(place->offset + key.size(), place->length - key.size()));
}

/// Whether the control is sent the row's value, which it takes no longer than its 80 characters. The save
/// file is kept in the field's items only.
bool GoesToControl(std::int16_t code) {
    return code != kEventControlRow && code != kSaveFileRow;
}

}  // namespace

// Both spans are cut to the shorter one, so a single index fits both. `codes_` is sized from
// `rows_`, which therefore has to stay declared before it.
ControlRowWriter::ControlRowWriter(std::span<PropertyListArea::RowValues> rows, std::span<std::int16_t> codes)
    : rows_(rows.first(std::min(rows.size(), codes.size()))), codes_(codes.first(rows_.size())) {}

// With room for 3 rows, two are added and the third is refused, which leaves it to `addSaveFile`.
// With room for one or none, every call is refused.
bool ControlRowWriter::add(std::string_view label, std::int16_t code, std::string_view value) {
    return added_ + 1 < rows_.size() && write(label, code, value);
}

void ControlRowWriter::addSaveFile(std::string_view value) {
    static_cast<void>(write(kSaveFileName, kSaveFileRow, value));
}

bool ControlRowWriter::write(std::string_view label, std::int16_t code, std::string_view value) {
    if (added_ == rows_.size()) return false;
    common::CopyPadded(rows_[added_].label, label);
    // Only the cell's text is cut to its width; the full value is fetched again by
    // `FetchControlPropertyText`.
    common::CopyPadded(rows_[added_].value, value.substr(0, kCellWidth));
    codes_[added_] = code;
    ++added_;
    return true;
}

Result AskControl(CustomControlBlock& block) {
    return runtime::CallFunctionQuiet(FunctionCode::GetControlProperty, &block);
}

// `a\b` becomes `a\\b`.
std::string DoubledBackslashes(std::string_view value) {
    std::string doubled;
    for (const char each : value) {
        doubled += each;
        if (each == '\\') doubled += '\\';
    }
    return doubled;
}

// Skips the second backslash of each pair. A single one, as in `a\b`, is kept, so text that was
// never doubled this way loses nothing.
std::string UndoubledBackslashes(std::string_view value) {
    std::string single;
    for (std::size_t index = 0; index < value.size(); ++index) {
        single += value[index];
        if (value[index] == '\\' && index + 1 < value.size() && value[index + 1] == '\\') ++index;
    }
    return single;
}

std::optional<ItemPlace> FindPropertyItem(std::string_view items, std::string_view key) {
    // A match inside a longer name is passed over and the search goes on. In "/ClickEx/Click" the
    // key "/Click" is rejected at 0, where "E" follows, and accepted at 8 with length 6.
    for (std::size_t at = items.find(key); at != std::string_view::npos; at = items.find(key, at + 1)) {
        const std::size_t behind = at + key.size();
        // "/Click" is not the item "/ClickEx".
        const bool whole = key.ends_with('=') || behind == items.size() || items[behind] == kItemMark;
        if (!whole) continue;
        const std::size_t next = items.find(kItemMark, behind);
        return ItemPlace{at, (next == std::string_view::npos ? items.size() : next) - at};
    }
    return std::nullopt;
}

std::size_t ListControlProperties(runtime::FieldId field, std::span<PropertyListArea::RowValues> rows,
                                  std::span<std::int16_t> codes) {
    ControlRowWriter writer(rows, codes);
    SelectWorkWindow();
    ListProperties(field, writer);
    ListExtendedProperties(field, writer);
    ListEvents(field, writer);
    // Written last, into the row that `add` never gives away, however many entries the control
    // has.
    writer.addSaveFile(SaveFileName());
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    return writer.added();
}

std::string FetchControlPropertyText(std::size_t row) {
    const PropertyRowsShown& shown = ShownProperties();
    // Rows before `tableRows` belong to the field's table, not to the control; they give an empty
    // text here.
    if (row < shown.tableRows || row >= shown.rowCount) return "";
    // Answered from the field's block, without asking the control or changing windows.
    if (shown.itemCodes[row] == kSaveFileRow) return SaveFileName();
    SelectWorkWindow();
    const auto& label = shown.values->rows[row].label;
    std::string value = ValueOf(Editor().currentObject, TextOf(label));
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    return value;
}

ControlRowApplied ApplyControlProperty(std::size_t row) {
    const PropertyRowsShown& shown = ShownProperties();
    if (row < shown.tableRows || row >= shown.rowCount) return ControlRowApplied::Applied;
    const std::int16_t code = shown.itemCodes[row];
    const std::string name(TextOf(shown.values->rows[row].label));
    // The cell's, or the whole text of the wide field over the row.
    const std::string value(RowText(row));
    // Checked before anything is touched, since copying into the block would otherwise cut the
    // value to its 80 characters.
    if (GoesToControl(code) && value.size() > CustomControlBlock::kValueLength)
        return ControlRowApplied::NoRoom;
    // Read back, the item would end at it, and the rest would become items of their own.
    if (code != kEventControlRow && value.find(kItemMark) != std::string::npos)
        return ControlRowApplied::HoldsItemMark;
    SelectWorkWindow();

    const std::string key = KeyOf(name, code);
    std::string items(ItemsOfField());
    // The old item is taken out and the new one goes to the end: setting "a" to 3 in "/a=1/b=2"
    // gives "/b=2/a=3".
    if (const std::optional<ItemPlace> old = FindPropertyItem(items, key))
        items.erase(old->offset, old->length);
    if (code == kEventControlRow) {
        // Any value beginning with a capital "S" selects the event. With any other, the removal
        // above has already deselected it.
        if (value.starts_with('S')) items += key;
    } else if (code != kSaveFileRow || !value.empty()) {
        // An emptied property keeps its item as "/name=", whereas an emptied save file leaves
        // none.
        items += key + DoubledBackslashes(value);
    }
    // The control takes the value only when the field can hold it too.
    ObjectBlock& field = CurrentObjectBlocks().field;
    if (!field.setText(kValueItem, items)) return ControlRowApplied::NoRoom;
    if (GoesToControl(code)) {
        CustomControlBlock block = FreshBlock(Editor().currentObject);
        common::CopyPadded(block.name, name);
        common::CopyPadded(block.value, value);
        // The control's answer is not looked at: the item is stored with the field even when the
        // control refuses the value.
        static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetControlProperty, &block));
    }
    // All refusals lie above, so a refused value takes no snapshot. It comes before the call that
    // replaces the field's definition in the runtime.
    TakeUndoSnapshot();
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, field.data()));
    return ControlRowApplied::Applied;
}

}  // namespace editor
