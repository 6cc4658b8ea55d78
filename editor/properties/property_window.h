// The properties window as the user edits it: a row whose value was changed is written into the current
// object, what depends on it is brought into line, and the object is handed back to the runtime and
// listed again.
#pragma once

#include <cstddef>
#include <functional>

#include "editor/calls/blocks.h"
#include "runtime/core/base/key_codes.h"

namespace editor {

/// Waits in the properties window until the user goes elsewhere, applying each row that was changed.
void PropertyWindowEvents();

/// What came with an edited row besides its value.
struct RowInput {
    /// The key pressed in a key-code row, which becomes its value; 0 for none.
    runtime::KeyCode key = 0;
    /// Of a row of numbers or values that a picker gives as bytes: how many bytes of the row's value
    /// to store. 0 stores nothing.
    std::size_t byteLength = 0;
};

/// Writes the value that the list holds for the row into the current object, with what follows from it,
/// and hands the object to the runtime. Rows that may not be edited change nothing; a value that does not
/// fit the object is refused with a message, and the object keeps what it had.
void ApplyPropertyRow(std::size_t row, const RowInput& input = {});

/// Changes the designed panel's header as a program asks, whatever the list shows: `change` is made to the
/// panel with its own header values, which are kept as changed (the objects rescaled to new cells), and the
/// work window goes on showing it with the working ones. Takes the undo snapshot.
void ChangeDesignedPanelHeader(const std::function<void(PanelBlock&)>& change);

/// Applies the row that a conversation of the properties window ended on, when it was changed: a row of
/// the table, or one of a control's own.
void ApplyEditedRow(bool modified);

}  // namespace editor
