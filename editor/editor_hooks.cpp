// What the runtime of the editor's library asks of the editor.
#include "runtime/core/seams/editor_hooks.h"

#include "editor/colours/colour_editor.h"
#include "editor/entry/editor_entry.h"
#include "editor/fonts/font_editor.h"

namespace runtime::hooks {

// The hooks that the editor has no part in yet do nothing, as in a library without it
// (runtime/absent/quiet_editor_hooks.cpp).
Result RunPanelEditor(ParameterBlock block) {
    return editor::RunPanelEditor(editor::CallBlock(block));
}

const ColorSpec* PreviewColorHook(PreviewColorPart part) {
    return editor::PreviewedColourPart(part == PreviewColorPart::Foreground);
}

Record PreviewFontHook() {
    return editor::PreviewedFont();
}

}  // namespace runtime::hooks
