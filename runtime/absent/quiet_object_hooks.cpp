// The editor's hooks for the objects that a program stores and the properties that it sets and reads: in a
// library without the editor, the runtime does all of it alone.
#include "runtime/core/seams/editor_hooks.h"

namespace runtime::hooks {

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

}  // namespace runtime::hooks
