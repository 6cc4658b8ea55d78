// The object that the editor works on: which one it is, its definition in the editor's block of its kind,
// and what follows when it changes. The design surface chooses it; the property list and the object text
// line show it.
#pragma once

#include <cstdint>

#include "editor/entry/names.h"

namespace editor {

/// An object of the edited panel, as the editor addresses it.
struct ObjectChoice {
    /// A field id, or an `ObjectCode`.
    std::int16_t code = kNoObject;
    /// Of a static, which is found by where it begins.
    std::int16_t staticRow = -1;
    std::int16_t staticColumn = -1;
    /// Of a group or a repeat group.
    std::int16_t groupId = 0;

    friend bool operator==(const ObjectChoice&, const ObjectChoice&) = default;
};

/// Call when the user has chosen an object: it becomes the current one, its definition is fetched, and the
/// property list and the object text line show it. Nothing happens when it is the current one already.
void MakeObjectCurrent(const ObjectChoice& object);

/// Makes the object under the design cursor current, as `MakeObjectCurrent` does, by `HitTestObject`.
void FollowDesignCursor();

const ObjectChoice& CurrentObject();

/// Fetches the current object's definition into its block again. False when the panel has no such object.
bool LoadCurrentObject();

/// Whether the current object's block holds all of its definition. One whose texts run past the room of
/// the block is not edited, since handing it back would cut them.
bool CurrentObjectIsWhole();

/// After the current object has changed: lists its properties again and shows it in the object text line.
void AfterObjectChanged();

/// The editor's record of the current object is dropped, as when another panel is loaded.
void ForgetCurrentObject();

}  // namespace editor
