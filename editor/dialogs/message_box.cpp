/*
 * Fills one runtime block from the style and texts, issues it, and reads the answer letter back
 * from that same block.
 */
#include "editor/dialogs/message_box.h"

#include "editor/calls/runtime_calls.h"

namespace editor {

BoxAnswer EditorMessageBox(std::string_view text, std::string_view title, BoxStyle style) {
    MessageBoxBlock box;
    // The enum values are the letters stored in the block.
    box.icon = static_cast<char>(style.icon);
    box.buttons = static_cast<char>(style.buttons);
    box.withCancel = style.withCancel ? 'y' : 0;
    common::CopyPadded(box.title, title);
    common::CopyPadded(box.line, text);
    Issue(FunctionCode::ShowMessageBox, box);
    return static_cast<BoxAnswer>(box.answer);
}

}  // namespace editor
