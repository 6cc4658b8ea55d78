// The frames around groups and repeat groups, in the current window.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/items/item_area.h"
#include "runtime/core/records/groups.h"

namespace runtime {

/// How a group's frame looks. It outlasts a change of the group, so that the old frame can be erased.
struct GroupFrame {
    display::CellArea area;
    BorderType border;
    ColorNumber color;
    /// Without trailing blanks; nothing when the record gives it no length.
    std::optional<std::string> title;
};

GroupFrame FrameOf(Group group);

/// A group with neither border nor colour has no frame, and then shows no title either.
void DrawGroupFrame(Group group);
void EraseGroupFrame(Group group, const GroupFrame& frame);

/// A file-backed group also reads the lines that it shows.
void DrawRepeatGroupFrame(RepeatGroup group);

/// Erases a frame that was drawn with this border.
void EraseRepeatGroupFrame(RepeatGroup group, BorderType border);

}  // namespace runtime
