// Windows shown as the pages of a tab control on their parent window: each page adds a tab, and choosing a
// tab switches the conversation to its page.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "runtime/core/records/window.h"

namespace runtime::display {

/// Whether the window is shown as a page: it has the tab style and a parent.
bool IsTabPage(Window window);

/// Makes the parent's tab control if it has none, adds the page's tab and makes the page, whose handle it
/// stores. False when the system refuses the page.
[[nodiscard]] bool CreateTabPage(Window page);

/// The tab control among the window's children.
HWND FindTabControl(HWND parent);

/// Hides the pages on the window but this one, which may be null.
void HideOtherPages(HWND parent, HWND page);

/// The index of the page's tab; nothing when it has none.
std::optional<int> FindTabIndexOfPage(HWND tabs, HWND page);

/// Selects the tab of the current window, if another is selected.
void SyncTabSelection(HWND tabs);

/// Hides the other pages, selects the page's tab and shows it.
void ShowTabPage(Window page);

/// These bring the page's tab in step with it.
void RenameTab(Window page);
void DeleteTab(Window page);

/// A notice of the panel window's children. Choosing the tab of another page makes that page the switch
/// target, and the switch pending.
void OnTabNotify(const NMHDR& notice);

}  // namespace runtime::display
