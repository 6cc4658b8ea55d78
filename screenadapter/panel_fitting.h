// How a new screen takes its place in its window: the panels that it covers go, the window grows to hold
// it, its heading becomes the window's title, and the type letters set the states of the menu's items.
#pragma once

#include "runtime/core/records/panel.h"
#include "screenadapter/parameter_list.h"

namespace screenadapter {

/// Removes every other panel of the current window that lies under `panel`, and makes `panel` current
/// again.
void ClearCoveredPanels(runtime::Panel panel);

/// For a window opened for a reserved level. `virtualSize` is columns, then rows; null when not given.
void FitWindowToScreen(runtime::Panel panel, const WordPair* virtualSize);

/// The texts of the panel's first row become the window's title. Of its fields, those that show the
/// program's values alone do, by their type letters (parameter 5, empty when not given).
void TakeHeadingAsTitle(runtime::Panel panel, common::ConstBytes types);

/// For every item of the current window's menu, the type letter at its id: 'o' greys it, another letter
/// makes it available, and 0 gives an item that was changed so its state back. A checked item that was
/// greyed comes back checked.
void SetMenuStates(common::ConstBytes types);
/// At the end of the session.
void ForgetMenuStates();

}  // namespace screenadapter
