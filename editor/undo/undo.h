// One level of undo for the panel being designed: before each change the whole panel, as the runtime
// holds it, is copied aside; undoing puts the copy back and keeps the present state in its place, so that
// a second undo brings the change back.
#pragma once

namespace editor {

/// Marks the work as changed and, while the designed panel itself is edited (not its toolbar), keeps a
/// copy of it. A panel too large for the undo buffer keeps none, and the next undo does nothing.
void TakeUndoSnapshot();

/// Puts the last copy back. Nothing when the work is unchanged or no copy is held.
void UndoLastChange();

/// Forgets the copy, as when another panel is opened.
void ForgetUndoSnapshot();

}  // namespace editor
