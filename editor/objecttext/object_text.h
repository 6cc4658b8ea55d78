// The object text line of the main window: the current object's name, its text, its format and the option
// that the current option tool chooses. It is filled whenever the current object changes, and when the
// user leaves it only the parts that were changed are written into the object. A text longer than the line
// shows its beginning there, and keeps the rest behind what the user made of it.
#pragma once

#include "editor/dialogs/dialog_values.h"

namespace editor {

/// The main window's value area, which the runtime reads for as long as the window is open.
MainWindowValues& ObjectTextLine();

/// Shows the current object in the line, and offers the labels of the current option tool.
void FillObjectText();

/// Blanks the line, as when the editor closes.
void ResetObjectText();

/// Writes what the user changed in the line into the current object, and hands it back to the runtime.
/// False when there was nothing to apply it to, or nothing had changed. A text that does not fit the
/// object's definition is refused with a message, and the object keeps its text.
bool ApplyObjectText();

}  // namespace editor
