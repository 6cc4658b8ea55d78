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

void PanelReadHook(std::span<std::uint8_t, kPanelHookDataLength>) {}
void PanelWriteHook(std::span<std::uint8_t, kPanelHookDataLength>) {}

void ClassesRegisteredHook() {}
void EndDisplayUpdate() {}
void WindowMessageHook() {}
void ControlSetupHook() {}
void MediaShutdownHook() {}
void PoolsFreedHook() {}

void StopMediaSlots(DataType) {}
void PlayMediaField(Field, std::string_view) {}

bool OnMciNotify(std::uintptr_t, std::intptr_t) {
    return false;
}

PaneSpan ArmPanelSplitter(Window, int, int height) {
    return {.top = 0, .height = height, .neighbour = {}};
}

void BeginSplitterDrag(int) {}

PanePoint ClampSplitterPoint(int y, const PaneSpan&, bool) {
    return {.y = y, .inNeighbour = false};
}

bool EndSplitterDrag(const Point*) {
    return false;
}

}  // namespace runtime::hooks
