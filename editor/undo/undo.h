// One level of undo for the panel being designed: before each change the whole panel, as the runtime
// holds it, is copied aside; undoing puts the copy back and keeps the present state in its place, so that
// a second undo brings the change back.
#pragma once

namespace editor {

/// Marks the work as changed and, while the designed panel itself is edited (not its toolbar), keeps a
/// copy of it. A panel too large for the undo buffer keeps none, and the next undo does nothing.
void TakeUndoSnapshot();

/// For a command that finds out only as it goes whether it changes the panel: takes the snapshot before it,
/// and `WithdrawProvisionalSnapshot`, when the command changed nothing, gives back the copy and the mark
/// that were held before, so that an undo still takes back the last change.
void TakeProvisionalSnapshot();
void WithdrawProvisionalSnapshot();

/// A change made in several steps, such as one chosen in a property picker, is taken back by one undo:
/// while a step lives, only its first snapshot is taken, and the later ones only mark the work as changed.
class UndoStep {
public:
    UndoStep();
    ~UndoStep();
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;
};

/// Puts the last copy back. Nothing when the work is unchanged or no copy is held.
void UndoLastChange();

/// Forgets the copy, as when another panel is opened.
void ForgetUndoSnapshot();

}  // namespace editor
