// The display: menus.
#pragma once

#include "runtime/core/records/menu.h"

namespace runtime::display {

/// Builds the system's menu of the window from `menu`.
void BuildMenuBar(Window window, Menu menu);
void RemoveMenuBar(Window window);

/// Tracks the menu of a popup-menu window; of any other, redraws the menu bar.
void ShowPopupMenu(Window window);

/// These bring the system's menu in step with one item.
void ModifyMenuBarItem(Window window, const MenuItem& item);
void AppendMenuBarItem(Window window, const MenuItem& item);
void InsertMenuBarItem(Window window, const MenuItem& item, const MenuItem& successor);
/// After the item and all that lay below it have left the menu record.
void DeleteMenuBarItem(Window window);

}  // namespace runtime::display
