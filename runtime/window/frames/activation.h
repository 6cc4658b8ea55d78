// What the user's turning to a window, or closing it, means for the conversation.
#pragma once

#include <windows.h>

#include <optional>

namespace runtime::display {

void OnPanelActivate(HWND window, bool activated);

/// The answer to `WM_MOUSEACTIVATE`, or nothing for the system's own.
std::optional<LRESULT> OnPanelMouseActivate(HWND window, int hitTest);

void OnPanelSetFocus(HWND window);
void OnPanelKillFocus(HWND window, HWND newFocus);
void OnPanelClose(HWND window);

}  // namespace runtime::display
