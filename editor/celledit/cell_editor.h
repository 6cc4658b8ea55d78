// How the value cell of a property row is edited when the user enters it: in the list itself, in a wider
// entry field laid over the row for a long text, or through a picker that a small button at the row's end
// opens. The cell editor never stores into the object: it writes the row's value, or the long-text
// buffer, and marks the row changed, so that the properties window applies it.
#pragma once

#include <cstddef>

#include "editor/calls/blocks.h"

namespace editor {

enum class CellEditing {
    /// The cell is edited in the list, or the key that ended the edit goes back to the list.
    InTheList,
    /// The edit ended here; the event block says how.
    Ended,
};

/// The properties window's events block names the row entered, by its start occurrence. `row` is set to
/// the row edited, from 1.
CellEditing EditPropertyCell(EventBlock& events, std::size_t& row);

/// Forgets the row edited last, as when the editor closes.
void ForgetCellEdit();

}  // namespace editor
