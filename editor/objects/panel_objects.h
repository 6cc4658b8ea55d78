// The objects of the edited panel as the editor works on them: which one lies at a cell, the current one
// fetched into its work block, and the statics, fields, groups and repeat groups that the user inserts,
// moves, resizes and deletes. Every change is a definition code of the runtime on a work block.
#pragma once

#include <optional>

#include "editor/entry/names.h"
#include "editor/objects/object_blocks.h"
#include "editor/properties/current_object.h"
#include "runtime/core/seams/display/input.h"

namespace editor {

/// An object of the edited panel: a field by its id, or a static by its cell, or a group or repeat group
/// by its id.
using ObjectRef = ObjectChoice;

/// Rows and columns in cells, widths and heights in tenths of a cell.
struct ObjectArea {
    std::int16_t row = 0;
    std::int16_t column = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

/// The object whose area holds the cell, counted from the panel's origin: a field, else a static, a group or
/// a repeat group; the panel when there is none. The copy of a field in a later row of a repeat group counts
/// as its repeat group, and on a panel with overlaid icons an image yields to an object that begins within
/// it. The one hit test of the surface, the commands and the property list.
ObjectRef HitTestObject(std::int16_t row, std::int16_t column);

/// The group (KIND `kGroupObject`) or repeat group (`kRepeatGroupObject`) whose area holds the cell, whatever
/// member lies there; the panel when there is none.
ObjectRef EnclosingGroup(ObjectCode kind, std::int16_t row, std::int16_t column);

/// The editor's scratch blocks for the objects that its commands fetch, change and store, one of each
/// kind. The current object's own blocks are those of the property list.
struct WorkBlocks {
    StaticWorkBlock staticItem;
    FieldWorkBlock field;
    GroupWorkBlock group;
    RepeatWorkBlock repeat;
};
WorkBlocks& Objects();

/// Fetches an object's definition into its work block. False when the panel has no such object. A static
/// with an id of its own is found by that id, others by the cell they begin in.
bool FetchField(runtime::FieldId id, FieldWorkBlock& block);
bool FetchStatic(std::int16_t row, std::int16_t column, StaticWorkBlock& block, std::int16_t id = 0);
bool FetchGroup(std::int16_t id, GroupWorkBlock& block);
bool FetchRepeatGroup(std::int16_t id, RepeatWorkBlock& block);

/// The object's place and size, or nothing when it is not there.
std::optional<ObjectArea> AreaOf(const ObjectRef& object);

/// What the insert tools and commands make, by their tool codes.
enum class InsertKind : std::int16_t {
    Static = 501,
    EntryField = 502,
    SystemEntry = 503,
    PushButton = 504,
    RadioButton = 505,
    CheckBox = 506,
    ComboBox = 507,
    ListBox = 508,
    Image = 509,
    VerticalScrollBar = 510,
    HorizontalScrollBar = 511,
    Group = 513,
    RepeatGroup = 514,
};

/// Stores a new object with its starting values at the cell, and makes it current. Nothing when the
/// cell is outside the panel or an object of the same sort begins there.
std::optional<ObjectRef> InsertObject(InsertKind kind, std::int16_t row, std::int16_t column);

/// Takes the object out of the panel; a field also out of its group and repeat group.
void DeleteObject(const ObjectRef& object);

/// Whether the object can be taken out of the panel without its group or repeat group being stored again
/// from a block that holds it only in part, which would lose the rest of its member ids, its title or its
/// first values: a member of such a group stays. The user is told when it cannot.
[[nodiscard]] bool DeleteKeepsGroupsWhole(const ObjectRef& object);

/// Gives the object a new place and size, as a frame dropped by the user says. A moved group moves its
/// members with it; a resized one collects them again, and so do the groups that a field leaves or comes
/// into. False, and nothing done, when the frame lies where the object does, at its size.
[[nodiscard]] bool ApplyDroppedFrame(const runtime::display::DroppedFrame& dropped);

/// Collects the members of a group or repeat group again from the fields that begin inside it, keeping
/// each member's initial values of a repeat group with it.
void RefreshGroupMembers(std::int16_t groupId);
void RefreshRepeatMembers(std::int16_t repeatId);

/// The sizes of the starting values are in pixels of the panel's cells; these are the tenths of a cell.
std::int16_t TenthsAcross(int tenthPixels);
std::int16_t TenthsDown(int tenthPixels);

}  // namespace editor
