// What the runtime of the editor's library asks of the editor.
#include "runtime/core/seams/editor_hooks.h"

#include "editor/colours/colour_editor.h"
#include "editor/entry/editor_entry.h"
#include "editor/fonts/font_editor.h"
#include "editor/hooks/property_hooks.h"
#include "editor/hooks/tree_hooks.h"
#include "editor/media/media_fields.h"
#include "editor/toolbar/toolbar_splitter.h"

namespace runtime::hooks {

// The hooks that the editor asks nothing of do nothing, as in a library without it
// (runtime/absent/quiet_editor_hooks.cpp).
Result RunPanelEditor(ParameterBlock block) {
    // The wrapper reads the block by the lengths in its header. One with a header length of 0
    // gives the editor no areas, so it runs as the stand-alone program does.
    return editor::RunPanelEditor(editor::CallBlock(block));
}

bool IsEditorBuild() {
    // This is true only while a call of the editor runs. It turns false once control is back with
    // the program, even if the editor's windows stay open and a later call resumes them.
    return editor::IsEditorAtWork();
}

const ColorSpec* PreviewColorHook(PreviewColorPart part) {
    // Any part other than Foreground is passed on as false.
    return editor::PreviewedColourPart(part == PreviewColorPart::Foreground);
}

Record PreviewFontHook() {
    return editor::PreviewedFont();
}

bool StopMediaSlots(DataType kind) {
    return editor::media::StopMediaSlots(kind);
}

void PlayMediaField(Field field, std::string_view value) {
    editor::media::PlayMediaField(field, value);
}

bool OnMciNotify(std::uintptr_t first, std::intptr_t second) {
    return editor::media::OnMciNotify(first, second);
}

Window SplitterNeighbourOf(Window pane) {
    return editor::ToolbarLineNeighbour(pane);
}

void TreeStaticChanged(StaticItem item, TreeChange change) {
    // The change travels with the item because one handler is called whatever the change was; the
    // field, group and repeat group hooks below pass theirs on likewise.
    editor::StaticStoredOrDeleted(item, change);
}

void TreeFieldChanged(Field field, TreeChange change) {
    editor::FieldStoredOrDeleted(field, change);
}

void TreeGroupChanged(Group group, TreeChange change) {
    editor::GroupStoredOrDeleted(group, change);
}

void TreeRepeatChanged(RepeatGroup group, TreeChange change) {
    editor::RepeatGroupStoredOrDeleted(group, change);
}

PropertyVerdict EditorPropertyChanged(ParameterBlock block) {
    return editor::ProgramSetsProperty(block);
}

void EditorPropertySet() {
    editor::AfterProgramSetProperty();
}

Record EditorObjectCopies(Record stored) {
    return editor::DesignedHeaderFor(stored);
}

void ReleaseEditorObjectCopies() {
    editor::ReleaseDesignedHeader();
}

}  // namespace runtime::hooks
