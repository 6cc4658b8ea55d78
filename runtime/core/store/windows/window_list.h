// Choosing and closing windows.
#pragma once

#include "runtime/core/records/window.h"

namespace runtime {

/// Nothing when no window has this name. One that begins with a zero byte stands for the first window.
Window FindWindowRecord(const Name& name);

/// Makes the window and its panel current, leaving the list and the screen as they are.
void SelectWindowWithPanel(Window window);

/// Only reorders the list.
void MoveWindowToFront(Window window);

/// Makes it current, and the first of the list.
void BringWindowToFront(Window window);

/// The same, and its system window becomes the active one.
void ActivatePanelWindow(Window window);

/// The window whose system window is to own that of `window`: its parent; else the next in the list that
/// has a system window, or for nothing the first. Nothing when there is none, or option "?OWN" wants none.
Window FindOwnerWindow(Window window);

/// Every window below this one, each after its own children.
std::vector<Window> DescendantsOf(Window window);

/// Drops the window's panels and menus and cuts its record out of the list. Does nothing for nothing.
void UnlinkWindowRecord(Window window);

/// The same for every window below this one, for a display whose windows do not take them along.
void UnlinkDescendants(Window window);

/// Closes the window, and the parent window that it lives in. The first of the rest becomes current.
void RemoveWindowRecord(Window window);

/// Drops all panels of the current window, if there is one, with their controls.
void ClearWindow();

/// Hands the window's menu, if it has one, to the display.
void ShowWindowMenu(Window window);

/// Makes the first window current and has the display draw it.
void DisplayFirstWindow();

/// `NameBlock`.
Result OnSelectWindow(ParameterBlock block);
Result OnActivateWindow(ParameterBlock block);

Result OnDisplayWindow(ParameterBlock block);
Result OnClearWindow(ParameterBlock block);
Result OnCloseWindow(ParameterBlock block);

}  // namespace runtime
