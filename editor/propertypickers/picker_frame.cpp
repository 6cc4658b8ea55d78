/*
 * Opens a panel in a picker window on construction, fits its fields to the width that window got,
 * converses it and closes it. Field changes come before the conversation, which may run several
 * times on one frame before the close. The free functions find the edited object's block and write
 * a picker's result into the shown row.
 */
#include "editor/propertypickers/picker_frame.h"

#include <algorithm>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/object_blocks.h"
#include "editor/properties/property_list.h"

namespace editor {

PickerFrame::PickerFrame(EventBlock& events, const Name& panel, ShownRow place)
    : events_(events), panel_(panel) {
    width_ = OpenPickerWindow(place, panel, cellWidth_);
}

// With a width of 60, a margin of 2 and a field at column 5, the field gets 53 columns. Without
// room for even one column, it keeps its definition.
void PickerFrame::widenField(runtime::FieldId field, int rightMargin) const {
    FieldWorkBlock block;
    block.clearTexts();
    block.layout.head.id = field;
    if (Call(FunctionCode::GetFieldDef, block) != Result::Ok) return;
    const int columns = width_ - rightMargin - block.layout.head.column;
    if (columns <= 0) return;
    // The block still holds the fetched definition, so the field is defined again with only its
    // width changed.
    Issue(FunctionCode::DeleteField, block);
    block.layout.width = static_cast<std::int16_t>(columns * runtime::kTenths);
    Issue(FunctionCode::SetFieldDef, block);
}

int PickerFrame::fieldColumns(runtime::FieldId field) const {
    FieldWorkBlock block;
    block.clearTexts();
    block.layout.head.id = field;
    if (Call(FunctionCode::GetFieldDef, block) != Result::Ok) return 0;
    // Rounds up, so a part of a column counts as a whole one.
    return (block.layout.width + runtime::kTenths - 1) / runtime::kTenths;
}

void PickerFrame::alignRight(runtime::FieldId field, int rightMargin) const {
    const int columns = fieldColumns(field);
    FieldWorkBlock block;
    block.clearTexts();
    block.layout.head.id = field;
    if (Call(FunctionCode::GetFieldDef, block) != Result::Ok) return;
    // In a width of 60 with a margin of 2, a field of 8 columns starts at 50. The floor of 0
    // covers a window narrower than field and margin.
    const int column = std::max(width_ - rightMargin - columns, 0);
    if (column == block.layout.head.column) return;
    Issue(FunctionCode::DeleteField, block);
    block.layout.head.column = static_cast<std::int16_t>(column);
    Issue(FunctionCode::SetFieldDef, block);
}

void PickerFrame::converse(runtime::FieldId field, std::int16_t occurrence) {
    Issue(FunctionCode::DisplayWindow);
    events_.record.next.occurrence = occurrence;
    // The row counts as changed only when the picker changes it.
    const runtime::YesNo before = events_.control.modified;
    // Cleared first, so that a Yes found afterwards comes from this conversation and not from an
    // earlier change.
    events_.control.modified = runtime::YesNo::Default;
    ConversePicker(events_, panel_, field);
    // Adds up over conversations, since the discrete values picker converses once for each key.
    modified_ = modified_ || events_.control.modified == runtime::YesNo::Yes;
    events_.control.modified = before;
}

void PickerFrame::close() {
    // A second call does nothing. No destructor closes the window, so each user of the frame must
    // call this.
    if (!open_) return;
    open_ = false;
    ClosePickerWindow(events_, panel_);
}

ObjectBlock* CurrentObjectBlock() {
    ObjectBlocks& blocks = CurrentObjectBlocks();
    const std::int16_t object = Editor().currentObject;
    // Positive numbers are fields; the other kinds have codes of their own, and any other code
    // gives null, which callers must check.
    if (object > 0) return &blocks.field;
    switch (object) {
        case kStaticObject: return &blocks.statics;
        case kGroupObject: return &blocks.group;
        case kRepeatGroupObject: return &blocks.repeat;
        default: return nullptr;
    }
}

void SetChangedValue(EventBlock& events, std::size_t row, std::string_view text) {
    // Only the row's copy is cut to 30 characters.
    common::CopyPadded(ShownProperties().values->rows[row].value, text.substr(0, 30));
    events.control.modified = runtime::YesNo::Yes;
}

void MarkStoredText(EventBlock& events, std::size_t row, std::string_view text) {
    SetChangedValue(events, row, text);
    MarkRowStored(row, true);
}

void RefusePickedText() {
    EditorMessageBox("The value does not fit the object", "Properties", {.icon = BoxIcon::Exclamation});
}

}  // namespace editor
