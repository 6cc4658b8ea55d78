/*
 * Finds, orders, selects and closes the windows in the list. The order has a meaning: the first
 * record is the one that gets displayed and the one that an unset name finds, so bringing a window
 * to the front moves its bytes there. Closing destroys the system window first, then drops panels
 * and menus, and cuts out the record last, since the earlier steps still need it. After that the
 * first of the remaining windows becomes current.
 */
#include "runtime/core/store/windows/window_list.h"

#include "runtime/core/base/options.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/menus.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/parent_window.h"

namespace runtime {
namespace {

/// `found` guards against parent ids that a caller has set to form a ring.
void CollectChildren(Window parent, std::vector<Window>& found) {
    for (const Window window : OpenWindows()) {
        if (window.parent() != parent || std::ranges::count(found, window) > 0) continue;
        found.push_back(window);
        CollectChildren(window, found);
    }
}

void DestroyWindowAndRecord(Window window) {
    // The display is given the window while its record still exists. For no window both steps do
    // nothing, which `RemoveWindowRecord` relies on when there is no parent.
    if (window && window.hasSystemWindow()) display::DestroyRuntimeWindow(window);
    UnlinkWindowRecord(window);
}

template <void (*Choose)(Window)>
Result ChooseNamedWindow(ParameterBlock block) {
    const Window window = FindWindowRecord(block.as<NameBlock>().name);
    if (!window) return Result::Failed;
    Choose(window);
    return Result::Ok;
}

}  // namespace

Window FindWindowRecord(const Name& name) {
    for (const Window window : OpenWindows()) {
        if (IsUnset(name) || window.definition().name == name) return window;
    }
    return {};
}

void SelectWindowWithPanel(Window window) {
    SelectWindow(window);
    SelectPanel(PanelOf(window));
}

void MoveWindowToFront(Window window) {
    const common::Bytes list = WindowList().bytes();
    const auto record = list.begin() + static_cast<std::ptrdiff_t>(window.offset());
    // Turns A B C into C A B for window C, whatever the lengths of the records. References into
    // the list taken before this no longer point at the same record.
    std::rotate(list.begin(), record, record + std::ssize(window.record().bytes()));
}

void BringWindowToFront(Window window) {
    if (!window) return;
    // A window that is already first and current is not selected again, so the current panel stays
    // as it is.
    if (window.offset() != 0 || window != CurrentWindow()) SelectWindowWithPanel(window);
    MoveWindowToFront(window);
}

void ActivatePanelWindow(Window window) {
    BringWindowToFront(window);
    if (window && window.hasSystemWindow()) display::ActivateWindow(window);
}

Window FindOwnerWindow(Window window) {
    // A parent id whose window is gone gives nothing; the search through the list is not tried.
    if (window.state().parentId != 0) return window.parent() ? window.parent() : Window();
    if (IsOptionOn("?OWN")) return {};

    const std::vector<Window> windows = OpenWindows();
    // The search begins one past the window, so a window given here must be in the list. In A B C,
    // window B can get C as its owner, but not A.
    const auto first = window ? std::ranges::find(windows, window) + 1 : windows.begin();
    const auto owner =
        std::find_if(first, windows.end(), [](Window other) { return other.state().systemHandle != 0; });
    return owner != windows.end() ? *owner : Window();
}

void UnlinkWindowRecord(Window window) {
    if (!window) return;
    // Panels and menus are found through the window, so they must go before its record does.
    std::ranges::for_each(PanelsOf(window), DropPanel);
    for (const Menu menu : MenusOf(window)) DeleteObject(menu.object());
    WindowList().eraseRecord(window.offset());
}

std::vector<Window> DescendantsOf(Window window) {
    std::vector<Window> family{window};
    CollectChildren(window, family);
    // Parents are collected before their children, so the reverse order puts children first. If W
    // has children A and C, and A has child B, the family is W A B C and the result C B A, without
    // W itself.
    return {family.rbegin(), family.rend() - 1};
}

void UnlinkDescendants(Window window) {
    std::ranges::for_each(DescendantsOf(window), UnlinkWindowRecord);
}

void RemoveWindowRecord(Window window) {
    // The link to the parent is in the child's record, so it is read before that record goes.
    const Window parent = window.livesInParentWindow() ? window.parent() : Window();
    DestroyWindowAndRecord(window);
    ActivatePanelWindow(parent);
    DestroyWindowAndRecord(parent);

    // With the last window closed this is nothing, and no window is current afterwards.
    const Window first = FindWindowRecord({});
    SelectWindowWithPanel(first);
    BringWindowToFront(first);
}

void ClearWindow() {
    const Window window = CurrentWindow();
    if (!window) return;
    // No panel stays whose media could start again.
    hooks::StopMediaSlots(DataType::Any);
    for (const Panel panel : PanelsOf(window)) {
        ClosePanelControls(panel);
        DropPanel(panel);
    }
    SelectPanel({});

    WindowDefinition& definition = window.definition();
    // Makes the next `DisplayFirstWindow` draw the parent window too, and not just show its menu.
    definition.panelListChanged = true;
    definition.panelName = {};
    // Suspended keeps the fact that live updating was on; any other value stays.
    if (definition.liveUpdate == LiveUpdate::On) definition.liveUpdate = LiveUpdate::Suspended;
}

void ShowWindowMenu(Window window) {
    if (window.state().hasMenu != 0 && MenuOf(window)) display::ShowPopupMenu(window);
}

void DisplayFirstWindow() {
    const Window window = FindWindowRecord({});
    if (!SelectWindow(window)) return;

    // In this mode the menu is all that is shown, and the window itself is not refreshed.
    if (window.definition().show == ShowMode::PopupMenu) {
        ShowWindowMenu(window);
    } else {
        if (window.definition().panelListChanged) {
            DisplayParentWindow();
        } else if (window.livesInParentWindow()) {
            ShowWindowMenu(window.parent());
        }
        display::RefreshWindowDisplay(window);
    }
    SelectNoField();
}

Result OnSelectWindow(ParameterBlock block) {
    return ChooseNamedWindow<BringWindowToFront>(block);
}

Result OnActivateWindow(ParameterBlock block) {
    return ChooseNamedWindow<ActivatePanelWindow>(block);
}

// With no window there is nothing to show or to clear, which is no fault: a program may clear before it
// opens its first window.
Result OnDisplayWindow(ParameterBlock) {
    DisplayFirstWindow();
    return Result::Ok;
}

Result OnClearWindow(ParameterBlock) {
    ClearWindow();
    return Result::Ok;
}

Result OnCloseWindow(ParameterBlock) {
    // The binding is dropped even when there is no window to close and the call fails.
    DropConverseBinding();
    if (!CurrentWindow()) return Result::Failed;
    RemoveWindowRecord(CurrentWindow());
    return Result::Ok;
}

}  // namespace runtime
