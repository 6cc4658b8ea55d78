// Without the editor, a program that asks for it (code 65) is told that this library has none, nothing is
// previewed, and sound and video fields stay silent: their notices take the system's default handling.
#include "runtime/core/seams/editor_hooks.h"

namespace runtime::hooks {

Result RunPanelEditor(ParameterBlock) {
    return Result::Failed;
}

bool IsEditorBuild() {
    return false;
}

Window SplitterNeighbourOf(Window) {
    return {};
}

const ColorSpec* PreviewColorHook(PreviewColorPart) {
    return nullptr;
}

Record PreviewFontHook() {
    return {};
}

bool StopMediaSlots(DataType) {
    return false;
}
void PlayMediaField(Field, std::string_view) {}

bool OnMciNotify(std::uintptr_t, std::intptr_t) {
    return false;
}

}  // namespace runtime::hooks
