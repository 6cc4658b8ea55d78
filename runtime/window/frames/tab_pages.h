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

/// Moves every panel window among the window's children to this rectangle.
void LayoutTabPages(HWND window, const RECT& area);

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

/// Whether the focus belongs to the tab control of the current page rather than to a field or the page: it
/// moves there when the Tab key's walk has just passed the last field.
bool CheckTabFocus();

/// Once a field takes the focus again after the walk left the tab control.
void EndRestartedTabWalk();

/// Whether the walk is on its way to the tab control, or has been there.
bool IsTabControlInWalk();

/// Whether the walk has put the focus on the tab control, which keeps the keys that move between tabs.
bool TabControlHoldsFocus();

/// A notice of the panel window's children. Choosing the tab of another page makes that page the switch
/// target, and the switch pending.
void OnTabNotify(const NMHDR& notice);

}  // namespace runtime::display
