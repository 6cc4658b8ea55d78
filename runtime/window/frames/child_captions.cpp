/*
 * Draws the captions of child windows as active or inactive by sending them WM_NCACTIVATE, and
 * remembers which is active. SetChildCaptionsActive works on a whole chain of nested children,
 * from the innermost up through its parents. The embedded window is kept apart from this: it is
 * skipped there and has its caption drawn by ActivateChildWindowCaption.
 */
#include "runtime/window/frames/child_captions.h"

#include <utility>

#include "runtime/window/base/system_windows.h"

namespace runtime::display {
namespace {

struct CaptionState {
    /// The innermost of the child windows that are drawn active.
    HWND active = nullptr;
    HWND embedded = nullptr;
} state;

/// False for a window without a caption.
bool DrawCaption(HWND window, bool active) {
    if (!HasStyle(window, WS_CAPTION)) return false;
    ::SendMessageA(window, WM_NCACTIVATE, active, 0);
    return true;
}

}  // namespace

void SetChildCaptionsActive(HWND window) {
    const bool active = window != nullptr;
    if (active && window == state.embedded) return;

    const HWND before = std::exchange(state.active, nullptr);
    // An activation starts at the given window, a deactivation at the one remembered. The former
    // chain is not redrawn by an activation; LeaveActiveChildCaption does that beforehand.
    for (HWND child = active ? window : before; HasStyle(child, WS_CHILD); child = ::GetParent(child)) {
        // The walk goes outwards, so the first child with a caption is the innermost, and later
        // ones don't replace it.
        if (DrawCaption(child, active) && active && state.active == nullptr) state.active = child;
    }
}

bool HasActiveChildCaption() {
    return state.active != nullptr;
}

void LeaveActiveChildCaption(HWND next) {
    if (state.active != next) SetChildCaptionsActive(nullptr);
}

void DeactivateTopSiblingCaption(HWND parent, HWND spared) {
    const HWND top = ::GetTopWindow(parent);
    if (top != spared) DrawCaption(top, false);
}

void ActivateWindowCaption(HWND window) {
    ::BringWindowToTop(window);
    DrawCaption(window, true);
}

void ActivateChildWindowCaption(HWND window) {
    if (window != state.embedded) return;
    // Must come before the window is brought to the top, as afterwards the former top sibling
    // could no longer be found that way.
    DeactivateTopSiblingCaption(::GetParent(window), window);
    ActivateWindowCaption(window);
}

void SetEmbeddedActiveWindow(HWND window) {
    state.embedded = window;
}

void ForgetChildCaptions() {
    // Only the handles are dropped; no caption is redrawn.
    state = {};
}

}  // namespace runtime::display
