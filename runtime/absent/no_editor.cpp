#include "runtime/core/seams/editor_hooks.h"

namespace runtime::hooks {

Result RunPanelEditor(ParameterBlock) {
    return Result::Failed;
}

bool IsEditorBuild() {
    return false;
}

int PreviewColorHook(bool) {
    return 0;
}

common::Bytes PreviewFontHook() {
    return {};
}

bool IsMessageLineRedirected() {
    return false;
}

void TreeStaticChanged(TreeChange) {}
void TreeFieldChanged(TreeChange) {}
void TreeGroupChanged(TreeChange) {}
void TreeRepeatChanged(TreeChange) {}

PropertyVerdict EditorPropertyChanged(ParameterBlock) {
    return PropertyVerdict::Set;
}

void EditorPropertySet() {}

common::Bytes EditorObjectCopies(common::Bytes stored) {
    return stored;
}

void ReleaseEditorObjectCopies() {}

bool ArmPanelSplitter(std::span<const Pane>) {
    return false;
}

bool BeginSplitterDrag(int) {
    return false;
}

Point ClampSplitterPoint(Point point, const Pane&) {
    return point;
}

bool EndSplitterDrag(const Point*) {
    return false;
}

}  // namespace runtime::hooks
