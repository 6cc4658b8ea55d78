/*
 * The control edits its own text, while this loop takes the keys and decides when the field may be
 * left. `TakeKey` turns an event into an action, and `MayLeave` reads and validates the text once
 * an action would end the field; a refusal sends the loop back to waiting. After that, `TakeText`
 * stores the text, the focus marks are removed, and the program control is applied. The
 * `PendingEditText` lives through all of this, so that a repaint meanwhile can tell that the field
 * is being edited.
 */
#include "runtime/fields/input/edit_controls.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/focus_marks.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/editing/pending_edit.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

using display::TextSelection;

bool HasFocusColor(Field field) {
    return GetFocusColor(field.attributes().focusColor) != 0;
}

void ShowInFocusColor(Field field, bool on) {
    if (!HasFocusColor(field)) return;
    // An empty field takes the mark away. The repaint must follow, so that it shows the new state.
    display::MarkActiveFieldControl(on ? field : Field());
    display::RepaintFieldControl(field);
}

/// Arriving by a key selects the whole text, so that typing replaces it.
void SetFirstSelection(Field field, std::string_view text) {
    const bool cameByClick = Conversation().clickedField != 0 || Pending().fieldClick != 0;
    if (BoundRecord().isCursorWithinField()) {
        // The caret counts from the field's start: column 12 in a field that begins at column 10
        // gives 2.
        const int caret = Conversation().cursor.column - field.head().column;
        display::SetEditSelection(field, {caret, TextSelection::kCaretOnly});
    } else if (!HasFocusColor(field) && !IsScrollingEntry(field) && !cameByClick) {
        const std::size_t length = common::TrimmedLength(SubText(text, 0, FieldDisplayLength(field)));
        display::SetEditSelection(field, {0, static_cast<int>(length)});
    }
}

void ReportAndRemoveSelection(Field field) {
    const TextSelection selection = display::GetEditSelection(field);
    ConverseRecord& record = BoundRecord();
    if (record.positioning == StartPositioning::SelectText) {
        record.endedTop = selection.start;
        record.endedOffset = selection.length;
    }
    if (record.isCursorWithinField()) {
        // The cursor is put behind the selection. In a field at column 10, three characters
        // selected from position 2 on give column 15.
        Conversation().cursor.column = field.head().column + selection.start + selection.length;
    }
    // This must come last, since the report above needs the selection as the user left it.
    display::SetEditSelection(field, {0, 0});
}

Action TakeKey(PendingEditText& pending) {
    const Action action = NextAction();
    const KeyCode key = BoundRecord().key;
    const bool isLineBreak = key == key::kEnter && IsScrollingEntry(pending.field);
    if (isLineBreak || action.is(ActionCode::SelectionChanged)) pending.modified = true;
    // Enter belongs to the text here, so its own action is dropped.
    if (isLineBreak) return {};
    return key == key::kControlIsFull ? kAutoSkip : action;
}

bool MayLeave(PendingEditText& pending, Action& action) {
    const Field field = pending.field;
    // An untouched protected field is left without reading or validating anything.
    if (!pending.modified && GetFieldFocusState(field) == Protection::Protected) return true;
    pending.readControl();
    // A required field is validated even if the user has changed nothing. It then counts as
    // modified for `TakeText` and the program control as well.
    if (!pending.modified && field.attributes().required != YesNo::Yes) return true;
    pending.modified = true;
    return ValidateField(field, pending.edited, action);
}

void TakeComboText(const PendingEditText& pending) {
    const Field field = pending.field;
    StoreInputValue(field, pending.edited.text);
    const bool hasEntry = field.attributes().dataType == DataType::DropDown &&
                          field.attributes().protection == Protection::None;
    if (hasEntry && !hooks::IsEditorBuild()) display::SetFieldControlText(field, pending.edited.text);
}

void TakeText(const PendingEditText& pending, Action action) {
    const Field field = pending.field;
    // The text of a scrolling entry was stored when it was read. After a scroll the control shows
    // another row, which must not receive this text.
    if (!pending.modified || IsScrollingEntry(field) || pending.hasRowMoved()) return;
    if (field.is(ControlType::ComboBox)) return TakeComboText(pending);
    // On a cancelling action the stored value is shown again and the typed text is dropped.
    // Otherwise the control gets the text in the form in which the stored value is shown.
    display::SetFieldControlText(field,
                                 action.has(ActionFlag::Cancel) ? FormatForDisplay(field) : pending.store());
}

}  // namespace

Action InputEditControl(Field field) {
    PendingEditText pending(field);
    pending.edited.text = FormatForDisplay(field);
    // The stored value has been taken first, so it remains the text when nothing waits for the
    // field.
    if (!IsScrollingEntry(field) && pending.restoreKeptText()) {
        // The control may have been given the stored value meanwhile.
        display::SetFieldControlText(field, pending.edited.text);
    }
    ShowInFocusColor(field, true);
    if (field.is(ControlType::Edit)) SetFirstSelection(field, pending.edited.text);
    display::FocusFieldControl(field);

    Action action;
    do {
        action = TakeKey(pending);
    } while (!action.endsField() || !MayLeave(pending, action));

    TakeText(pending, action);
    ShowInFocusColor(field, false);
    if (field.is(ControlType::Edit)) ReportAndRemoveSelection(field);
    display::NotifyCustomControl(field);
    return ApplyProgramControl(field, action, pending.modified);
}

}  // namespace runtime
