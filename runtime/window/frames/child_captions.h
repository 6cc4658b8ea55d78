// The system draws only top-level windows active. Child windows with captions get that look from here.
#pragma once

#include <windows.h>

namespace runtime::display {

/// Draws the window and all the child windows around it active; for null, those that were so drawn inactive.
void SetChildCaptionsActive(HWND window);

bool HasActiveChildCaption();

/// Draws those inactive, unless `next` is the innermost of them.
void LeaveActiveChildCaption(HWND next);

/// Draws the topmost child of `parent` inactive, unless that is `spared`.
void DeactivateTopSiblingCaption(HWND parent, HWND spared);

/// Brings the window to the top and draws it active.
void ActivateWindowCaption(HWND window);

/// Both of those, if the window that has been clicked is the embedded one.
void ActivateChildWindowCaption(HWND window);

/// The caption of the window last embedded in a foreign one is left to its host.
void SetEmbeddedActiveWindow(HWND window);

void ForgetChildCaptions();

}  // namespace runtime::display
