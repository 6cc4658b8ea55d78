// Checking what the user types, as it is typed and when the field is left.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/converse/action.h"
#include "runtime/fields/drawing/field_drawing.h"

namespace runtime {

/// The text under edit, as an input loop holds it.
struct EditedText {
    std::string text;
    int cursor = 0;
    FieldDrawing drawing;
};

/// Whether the user may leave the field with this action. The text is justified and its case converted.
///
/// When the answer is no, the message has been shown, the text redrawn, the cursor put back, and the move
/// dropped. When it is yes, the action may have changed: it has `Cancel` if the text is not to be stored,
/// or the code `InputError` if a faulty text waits for the user's return from another window.
[[nodiscard]] bool ValidateField(Field field, EditedText& edited, Action& action);

/// False, with the message shown, when the character does not fit at this position.
[[nodiscard]] bool CheckTypedChar(Field field, char character, int position);

/// Hands back, once, the faulty text that waits for this field and occurrence. The field then counts as
/// the one that was clicked.
std::optional<std::string> RestorePendingInput(Field field);

}  // namespace runtime
