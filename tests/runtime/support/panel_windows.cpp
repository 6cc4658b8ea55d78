/*
 * Notes what the runtime asks of its system windows as short texts, in order, for
 * `TakeWindowRequests` to hand over. Only a little is really done: handles are given out,
 * descendants are unlinked, sizes are converted and windows are redisplayed.
 */
#include "runtime/core/seams/display/panel_windows.h"

#include <climits>
#include <utility>

#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/view/panel_display.h"
#include "tests/runtime/support/scripted_windows.h"

namespace {

struct WindowRecorder {
    std::vector<std::string> requests;
    // In effect no limit, until a test sets one.
    int windowsLeft = INT_MAX;
    std::uint32_t lastHandle = 0;
} state;

void Note(const std::string& verb, runtime::Window window, const std::string& detail = "") {
    state.requests.push_back(verb + ' ' + std::string(window.definition().name.trimmed()) +
                             (detail.empty() ? "" : ' ' + detail));
}

}  // namespace

std::vector<std::string> support::TakeWindowRequests() {
    // Empties the list as well, so each call answers only what is new.
    return std::exchange(state.requests, {});
}

void support::LimitSystemWindows(int count) {
    state.windowsLeft = count;
}

namespace runtime::display {

bool CreatePanelWindow(Window window) {
    // With a limit of 1, the first window is made and the second refused. A refused window gets no
    // handle and no request is noted.
    if (state.windowsLeft-- <= 0) return false;
    // Counted up before use, so the first handle is 1 and none is 0.
    window.state().systemHandle = ++state.lastHandle;
    Note("create", window);
    return true;
}

void DestroyRuntimeWindow(Window window) {
    Note("destroy", window);
    UnlinkDescendants(window);
}

void SizePanelWindow(Window window) {
    Note("size", window);
}

void WindowSizeToPixels(WindowState& window, WindowDefinition&) {
    // Converts in place, from cells to pixels: 40 columns of 8 pixels become 320. A second call
    // would multiply again.
    window.width *= window.cellWidth;
    window.height *= window.cellHeight;
}

void ShowWindowByMode(Window window, ShowMode mode) {
    // The mode's value is its letter. The normal mode adds none, so the request is just "show
    // ORDER".
    Note("show", window, mode != ShowMode::Normal ? std::string{static_cast<char>(mode)} : "");
}

void ActivateWindow(Window window) {
    Note("activate", window);
}

void RefreshWindowDisplay(Window window) {
    WindowDefinition& definition = window.definition();
    definition.liveUpdate = LiveUpdate::On;
    // Only a change that was noted moves on to being displayed; this must come before the
    // redisplay.
    if (definition.panelListChanged) definition.panelListChanged = kPanelsBeingDisplayed;
    RedisplayWindow(window);
}

void ScrollWindowContents(Window window, int, int) {
    Note("scroll", window);
}

void SetScrollPosition(Window window, ScrollBar bar, int position) {
    Note(bar == ScrollBar::Vertical ? "vbar" : "hbar", window, std::to_string(position));
}

void UpdateWindowCaption(Window) {}
void UpdatePanelWindow(Window) {}

}  // namespace runtime::display
