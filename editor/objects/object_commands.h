// The main window's commands that insert and delete objects, work on the selection through the clipboard
// file, align it and undo the last change.
#pragma once

#include <optional>

#include "runtime/core/base/key_codes.h"

namespace editor {

/// The menu commands that insert a group or a repeat group at the design cursor.
inline constexpr std::int16_t kInsertGroupCommand = 55;
inline constexpr std::int16_t kInsertRepeatGroupCommand = 56;

/// While the toolbar panel is edited, which takes no repeat groups: says so, and answers true.
bool RefuseRepeatInToolbar();

/// Carries out the menu command if it is one of these, and answers whether it was.
bool RunObjectCommand(std::int16_t menuId);

/// Carries out the tool if it is one that inserts or deletes at a place that the user clicks, and
/// answers whether it was.
bool RunObjectTool(runtime::KeyCode tool);

/// Lets the user click a cell of the edited panel; nothing when the wait ended otherwise.
struct PickedCell {
    std::int16_t row;
    std::int16_t column;
};
std::optional<PickedCell> PickPosition();

}  // namespace editor
