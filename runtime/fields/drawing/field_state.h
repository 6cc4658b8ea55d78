// Keeping the look of a field in step with its protection.
#pragma once

#include "runtime/core/seams/display/controls.h"

namespace runtime {

struct ShownState {
    display::ControlState state;
    /// It is not the one that the field has shown so far.
    bool changed;
};

/// The state in which the field is to be shown, which is noted as the one that it shows from now on.
ShownState FieldStateChange(Field field);

/// The same, and gives the field's control that state.
ShownState UpdateControlState(Field field);

/// Undoes the hiding of a field, which would otherwise outlast a change of its definition.
void RevealField(Field field);

/// Notes in the panel's window that it shows a button which cannot be pressed.
void NoteGreyedButton(Field field);

}  // namespace runtime
