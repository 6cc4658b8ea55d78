/*
 * Runs the input loop of a list box: it waits for actions, hands the selected entry to the program
 * at once, and stops at the first action that ends the field. Ordinary items are stored here
 * together with their item number, entries of system lists by StoreListSourceSelection.
 */
#include "runtime/fields/input/list_boxes.h"

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/converse/next_event.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/input/field_input.h"
#include "runtime/fields/input/list_sources.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/selections.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

void StoreSelectedItem(Field field) {
    // The old mark goes first, so a list without a selected entry is left with this item unmarked.
    if (const int previous = GetFieldSelection(field)) SetFieldSelection(field, false, previous);
    const std::string entry = display::GetListSelection(field);
    if (entry.empty()) return;

    // The item is looked up first, since the value that it is written to may be the list itself.
    const int item = FindListItem(field, entry);
    const std::size_t itemLength = common::AsLength(field.layout().itemLength);
    WriteProgramText(common::Slice(ProgramValueOf(field), 0, itemLength), entry);
    SetFieldSelection(field, true, item);
}

}  // namespace

Action InputListBox(Field field) {
    const ListSource source = ListSourceOf(field);
    display::FocusFieldControl(field);

    bool modified = false;
    Action action;
    do {
        action = NextAction();
        // The Enter key also stores the current entry and counts as a modification, even if the
        // selection has not moved.
        if (action.is(ActionCode::SelectionChanged) || BoundRecord().key == key::kEnter) {
            modified = true;
            source == ListSource::Items ? StoreSelectedItem(field) : StoreListSourceSelection(field, source);
        }
    } while (!action.endsField());

    display::NotifyCustomControl(field);
    return ApplyProgramControl(field, action, modified);
}

}  // namespace runtime
