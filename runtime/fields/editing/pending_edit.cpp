/*
 * Keeps track of the edits in progress, so that code elsewhere can store or repaint a text before
 * its editor has finished. Each PendingEditText links itself to the one that was innermost before
 * it and steps back when it is destroyed, which makes the edits a stack. The free functions at the
 * end look only at the innermost edit.
 */
#include "runtime/fields/editing/pending_edit.h"

#include <utility>

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/items/group_members.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/editing/entry_view.h"
#include "runtime/fields/editing/word_wrap.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/values/field_values.h"

namespace runtime {
namespace {

struct PendingEdits {
    PendingEditText* innermost = nullptr;
} state;

}  // namespace

PendingEditText::PendingEditText(Field editedField)
    : field(editedField), outer_(std::exchange(state.innermost, this)) {}

PendingEditText::~PendingEditText() {
    // Relies on edits ending in the reverse order of their beginning, as local variables do.
    state.innermost = outer_;
}

bool PendingEditText::restoreKeptText() {
    std::optional<std::string> kept = RestorePendingInput(field);
    if (!kept) return false;
    edited.text = std::move(*kept);
    // The kept text has yet to be stored, so it counts as a change even if no key follows.
    modified = true;
    return true;
}

bool PendingEditText::readControl() {
    const std::optional<std::string> text = display::GetFieldControlText(field);
    if (!text) return false;
    // Fills up a short text but never cuts a long one: 3 characters in a field of 10 become 10,
    // and 12 stay 12.
    edited.text = Fitted(*text, std::max(text->size(), FieldDisplayLength(field)));
    modified = true;
    // A scrolling entry can hold more than the field displays, so its value is stored at once at
    // the larger of its two lengths.
    if (IsScrollingEntry(field)) {
        const int length = std::max(field.layout().maximumLength, field.layout().programLength);
        StoreFieldValue(field, Fitted(*text, common::AsLength(length)));
    }
    return true;
}

std::string PendingEditText::store() const {
    if (WrapsWords(field)) {
        StoreRowText(field, edited.text);
        // Read back after storing, so that the caller draws what the field now holds and not what
        // was typed.
        return RowText(field);
    }
    StoreInputValue(field, edited.text);
    return FormatFieldValue(field);
}

bool PendingEditText::hasRowMoved() const {
    const RepeatGroup group = RepeatGroupOf(field);
    return group && (group.layout().top != BoundRecord().nextTop ||
                     group.layout().horizontalOffset != BoundRecord().nextOffset);
}

bool IsEditPending(Field field) {
    return state.innermost != nullptr && state.innermost->field == field;
}

void CommitPendingInput() {
    PendingEditText* pending = state.innermost;
    if (pending == nullptr) return;
    if (!pending->field.is(ControlType::Drawn)) {
        pending->readControl();
        // The value has already been stored by readControl().
        if (IsScrollingEntry(pending->field)) return;
    }
    // The edit stays marked as modified, so the editor stores the text again when it finishes.
    if (pending->modified) pending->store();
}

void RepaintCurrentEntry() {
    const PendingEditText* pending = state.innermost;
    if (pending == nullptr || !pending->field.is(ControlType::Drawn)) return;
    const Field field = pending->field;
    if (field.panel().owner() != CurrentWindow()) return;

    // The group goes first, so that the text under edit is drawn over what the group shows for
    // this field.
    if (GroupFocusColor(field) != 0) RedrawGroup(GroupOf(field), GroupColoring::Focus, field.occurrence());
    DrawEntryInFocusColor(field, pending->edited);
}

}  // namespace runtime
