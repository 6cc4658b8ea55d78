// The menu codes. Each works on the menu of the current window, or of the parent window it lives in.
#pragma once

#include "runtime/core/records/menu.h"

namespace runtime {

/// Nothing when the window has none.
Menu CurrentMenu();

/// Copies as much of each part as the caller has room for.
void CopyItemToCaller(const MenuItem& target, const MenuItem& stored);

/// Reads a menu from the panel files and makes it the window's. Opens a default window if none is open.
Result LoadWindowMenu(const Name& name);

/// The id of the first item of the window's menu that this key chooses, or 0.
std::int16_t FindMenuItemByKey(Window window, KeyCode key);

/// Whether this item of the window's menu is chosen without taking the current field's input.
bool IsCancelMenuItem(Window window, std::int16_t itemId);

/// `NameBlock`.
Result OnLoadMenu(ParameterBlock block);

/// A menu record.
Result OnSetMenuDef(ParameterBlock block);
Result OnGetMenuDef(ParameterBlock block);

Result OnWriteMenu(ParameterBlock block);
Result OnRemoveMenu(ParameterBlock block);

}  // namespace runtime
