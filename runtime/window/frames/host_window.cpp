/*
 * Keeps the host window that the program names, tells which windows lie in it, and finds the owner
 * or parent of a window. SetHostWindow sets the host when given a handle, and with zero asks for
 * hosted windows to be kept. The two settings add up until ForgetHostWindow clears both.
 */
#include "runtime/window/frames/host_window.h"

#include "runtime/core/seams/display/requests.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/window/base/system_windows.h"

namespace runtime::display {
namespace {

struct HostState {
    HWND window = nullptr;
    bool keepsHostedWindows = false;
} state;

}  // namespace

void SetHostWindow(ParameterBlock block) {
    if (const std::uint32_t handle = block.as<HandleBlock>().value) {
        state.window = reinterpret_cast<HWND>(handle);
    } else {
        state.keepsHostedWindows = true;
    }
}

HWND HostWindow() {
    return state.window;
}

bool IsChildOfHost(HWND window) {
    return state.window != nullptr && ::GetAncestor(window, GA_PARENT) == state.window;
}

bool IsKeptByHost(HWND window) {
    // IsChild accepts windows at any depth, whereas IsChildOfHost takes direct children only.
    return state.keepsHostedWindows && ::IsChild(state.window, window);
}

void ForgetHostWindow() {
    state = {};
}

HWND GetOwnerWindowHandle(Window window) {
    const Window subject = window ? window : CurrentWindow();
    // The current window serves only to detect a foreign parent. FindOwnerWindow gets the argument
    // as it came, so that nothing keeps its own meaning there.
    if (subject.state().parentId != kForeignParent) return HandleOf(FindOwnerWindow(window));

    // The record holds the foreign handle only until the window is made.
    const HWND handle = HandleOf(subject);
    return handle != nullptr ? ::GetParent(handle) : reinterpret_cast<HWND>(subject.state().menuHandle);
}

HWND GetOwnForegroundWindow() {
    const HWND window = ::GetForegroundWindow();
    DWORD process = 0;
    ::GetWindowThreadProcessId(window, &process);
    return process == ::GetCurrentProcessId() ? window : nullptr;
}

}  // namespace runtime::display
