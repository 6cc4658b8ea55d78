// Showing the text under edit in a field that the runtime draws.
#pragma once

#include "runtime/fields/validation/validation.h"

namespace runtime {

/// How the field is drawn while it has the input, scrolled as its repeat group is.
FieldDrawing DrawingForInput(Field field);

void DrawEntry(Field field, const EditedText& edited);

/// The same, with the border if a focus colour changes that too.
void DrawEntryInFocusColor(Field field, const EditedText& edited);

/// Scrolls the entry, and then the window, until the cursor is in view, and puts the caret there.
/// `length` is that of the part which is edited.
void PlaceEntryCaret(Field field, EditedText& edited, int length);

/// The position of the character under the mouse, which may lie behind the text.
int PositionAtMouse(Field field, const EditedText& edited);

/// Draws the text as the field shows it once the input has gone elsewhere.
void DrawEntryAtRest(Field field, std::string_view text);

}  // namespace runtime
