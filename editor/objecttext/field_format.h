// What follows from a field's picture and its control type: its lengths and its height, and the key of a
// button among the panel's control keys.
#pragma once

#include <optional>

#include "editor/properties/object_blocks.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/fields/pictures/picture.h"

namespace editor {

/// Puts the key into the panel's control keys, so that the button's key ends the conversation. False, with
/// the panel as it was, when its texts have no room for another key.
[[nodiscard]] bool AddPanelControlKey(runtime::KeyCode key);

/// Says that a button's key found no room among the panel's control keys.
void RefuseControlKey();

/// Stores the field, so that the runtime reads its picture, and answers that picture as stored; nothing when
/// the field is not there.
std::optional<runtime::PictureLayout> StoreForPicture(ObjectBlock& block);

/// An entry field is as long as its picture shows; the program's length follows, unless the program fixes
/// it: the length shown, or the data's where the panel formats numbers.
void FitEntryLengths(ObjectBlock& block, const runtime::PictureLayout& picture);

/// A control of one line is one line high; a field that becomes a list takes items as long as its values,
/// and a list that becomes another kind of list keeps its items.
void FitFieldToControlType(ObjectBlock& block, runtime::ControlType before);

}  // namespace editor
