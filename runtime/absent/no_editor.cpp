#include "runtime/core/seams/editor_hooks.h"

namespace runtime::hooks {

Result RunPanelEditor(ParameterBlock) {
    return Result::Failed;
}

bool IsEditorBuild() {
    return false;
}

std::optional<ColorPair> PreviewColorHook() {
    return std::nullopt;
}

Record PreviewFontHook() {
    return {};
}

bool IsMessageLineRedirected() {
    return false;
}

void TreeStaticChanged(StaticItem, TreeChange) {}
void TreeFieldChanged(Field, TreeChange) {}
void TreeGroupChanged(Group, TreeChange) {}
void TreeRepeatChanged(RepeatGroup, TreeChange) {}

PropertyVerdict EditorPropertyChanged(ParameterBlock) {
    return PropertyVerdict::Set;
}

void EditorPropertySet() {}

Record EditorObjectCopies(Record stored) {
    return stored;
}

void ReleaseEditorObjectCopies() {}

void PanelReadHook(Panel) {}
void PanelWriteHook(Panel) {}

void StopMediaSlots(DataType) {}
void PlayMediaField(Field, std::string_view) {}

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
