// The main window's commands that insert and delete objects, work on the selection through the clipboard
// file, align it and undo the last change.
#pragma once

#include <optional>

#include "runtime/core/base/key_codes.h"

namespace editor {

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
