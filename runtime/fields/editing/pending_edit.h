// The text that the user is typing, which no value holds yet.
#pragma once

#include "runtime/fields/validation/validation.h"

namespace runtime {

/// An input loop's text, in ANSI. While it lives, the operations below work on it. A conversation that starts
/// meanwhile may have one of its own.
class PendingEditText {
public:
    explicit PendingEditText(Field editedField);
    PendingEditText(const PendingEditText&) = delete;
    PendingEditText& operator=(const PendingEditText&) = delete;
    ~PendingEditText();

    /// Takes back the faulty text that waits for the field, which then counts as modified.
    bool restoreKeptText();

    /// Takes the text of an edit control or combo box, unless the user has left that alone. The text of a
    /// multi-line or scrolling control is stored at once.
    bool readControl();

    /// Stores the text, and answers how the stored value is shown.
    std::string store() const;

    /// Whether the field's repeat group has been scrolled, so that the field shows another row by now.
    bool hasRowMoved() const;

    const Field field;
    EditedText edited;
    bool modified = false;

private:
    PendingEditText* outer_;
};

/// Whether the user is typing into this field, so that its control must keep the text that it has.
bool IsEditPending(Field field);

/// Stores what has been typed so far, without validation. For a repeat group that is about to move its rows.
void CommitPendingInput();

/// Draws the typed text of a field that the runtime draws, over the value that a repaint has put there.
void RepaintCurrentEntry();

}  // namespace runtime
