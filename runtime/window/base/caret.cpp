/*
 * Keeps one shared record of the system's caret, the window that owns it and the place where it
 * should stand. Place and caret may come in either order: MoveCaret can store a place before there
 * is a caret, and CreateFieldCaret then shows it there. Hiding for drawing leaves the recorded
 * presence alone, so each hide needs its matching show.
 */
#include "runtime/window/base/caret.h"

#include <optional>

namespace runtime::display {
namespace {

enum class Presence { None, Hidden, Shown, Suspended };

struct CaretState {
    Presence presence = Presence::None;
    /// The window that has the system's caret.
    HWND owner = nullptr;
    /// The window in which the position counts.
    HWND window = nullptr;
    std::optional<POINT> position;
    SIZE size{8, 1};
} state;

void MakeCaret(HWND window) {
    ::CreateCaret(window, nullptr, state.size.cx, state.size.cy);
    state.owner = window;
    state.presence = Presence::Hidden;
}

// Shows nothing while there is no place, or while the place is in a window other than the owner.
// ShowCaret is called only on the change to Shown, since an extra call during drawing would cancel
// the hide.
void ShowAtPosition() {
    if (!state.position || state.owner != state.window) return;
    ::SetCaretPos(state.position->x, state.position->y);
    if (state.presence != Presence::Shown) ::ShowCaret(state.owner);
    state.presence = Presence::Shown;
}

}  // namespace

void MoveCaret(HWND window, POINT position, SIZE size) {
    const bool resized = size.cx != state.size.cx || size.cy != state.size.cy;
    state.window = window;
    state.position = position;
    state.size = size;
    // A missing or suspended caret only takes note of the new place and size; CreateFieldCaret
    // uses them later.
    if (state.presence == Presence::None || state.presence == Presence::Suspended) return;
    // The system cannot resize a caret. CreateCaret replaces the old one, and the new one starts
    // hidden.
    if (resized) MakeCaret(state.owner);
    ShowAtPosition();
}

void UnplaceCaret(bool hide) {
    state.position.reset();
    if (!hide || state.presence != Presence::Shown) return;
    ::HideCaret(state.owner);
    state.presence = Presence::Hidden;
}

void UnplaceCaretIn(HWND window) {
    if (state.window == window) UnplaceCaret(true);
}

void HideCaretForDrawing() {
    if (state.presence == Presence::Shown) ::HideCaret(state.owner);
}

void ShowCaretAfterDrawing() {
    if (state.presence == Presence::Shown) ::ShowCaret(state.owner);
}

void CreateFieldCaret(HWND window) {
    MakeCaret(window);
    ShowAtPosition();
}

void DestroyFieldCaret() {
    if (state.presence != Presence::None) ::DestroyCaret();
    state.presence = Presence::None;
}

void SuspendCaret(HWND window) {
    if (state.presence != Presence::Shown || window != state.window) return;
    ::DestroyCaret();
    // The position is kept, so that CreateFieldCaret can show the caret there again.
    state.presence = Presence::Suspended;
}

bool IsCaretSuspended() {
    return state.presence == Presence::Suspended;
}

}  // namespace runtime::display
