// Without the editor, a program that asks for it (code 65) is told that this library has none, and nothing
// is previewed.
#include "runtime/core/seams/editor_hooks.h"

namespace runtime::hooks {

Result RunPanelEditor(ParameterBlock) {
    return Result::Failed;
}

const ColorSpec* PreviewColorHook(PreviewColorPart) {
    return nullptr;
}

Record PreviewFontHook() {
    return {};
}

}  // namespace runtime::hooks
