/*
 * Builds no menu bar, so later changes to its items are dropped as well.
 */
#include "runtime/core/seams/display/menus.h"

namespace runtime::display {

void BuildMenuBar(Window, Menu) {}
void ModifyMenuBarItem(Window, const MenuItem&) {}
void AppendMenuBarItem(Window, const MenuItem&) {}
void InsertMenuBarItem(Window, const MenuItem&, const MenuItem&) {}
void DeleteMenuBarItem(Window) {}

}  // namespace runtime::display
