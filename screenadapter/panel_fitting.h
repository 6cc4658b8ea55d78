// How a new screen takes its place in its window: the panels that it covers go, the window grows to hold
// it, and its heading becomes the window's title.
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

}  // namespace screenadapter
