// The object tree kept in step with what the runtime stores and deletes in the designed panel, whoever asks
// for it: the editor's own commands, or a program between calls of the editor.
#pragma once

#include "runtime/core/seams/editor_hooks.h"

namespace editor {

/// After a new object was stored, or before one is deleted: its item is inserted or removed. An object
/// that was replaced changes nothing; nor does one of another window, or of the toolbar panel.
void StaticStoredOrDeleted(runtime::StaticItem item, runtime::hooks::TreeChange change);
void FieldStoredOrDeleted(runtime::Field field, runtime::hooks::TreeChange change);
void GroupStoredOrDeleted(runtime::Group group, runtime::hooks::TreeChange change);
void RepeatGroupStoredOrDeleted(runtime::RepeatGroup group, runtime::hooks::TreeChange change);

}  // namespace editor
