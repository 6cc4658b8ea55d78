/*
 * Removing a menu bar or showing a popup does nothing here.
 */
#include "runtime/core/seams/display/menus.h"

namespace runtime::display {

void RemoveMenuBar(Window) {}
void ShowPopupMenu(Window) {}

}  // namespace runtime::display
