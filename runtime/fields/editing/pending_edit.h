// The text that the user is typing, which no value holds yet.
#pragma once

#include <string>

#include "runtime/core/records/field.h"

namespace runtime {

/// An input loop's text. While it lives, the operations below work on it. A conversation that starts
/// meanwhile may have one of its own.
struct PendingEditText {
    explicit PendingEditText(Field editedField);
    PendingEditText(const PendingEditText&) = delete;
    PendingEditText& operator=(const PendingEditText&) = delete;
    ~PendingEditText();

    const Field field;
    /// In ANSI.
    std::string text;
    bool modified = false;
    /// The position of the text that is drawn at the field's left edge.
    int firstShown = 0;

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
