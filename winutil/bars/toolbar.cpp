#include "winutil/bars/toolbar.h"

#include "winutil/bars/mouse_hook.h"
#include "winutil/bars/toolbar_records.h"
#include "winutil/bars/tooltip.h"
#include "winutil/base/arguments.h"
#include "winutil/base/library.h"

namespace winutil {
namespace {

constexpr char kModuleErrorTitle[] = "ToolBar Module Error";
constexpr char kLoadErrorTitle[] = "Tool bar error";
constexpr WindowClass kBarClass{
    .name = "TBWindow",
    .procedure = ToolBWinProc,
    .failure = {kModuleErrorTitle, "Unable to register TBWindow class"},
    .extraBytes = 4,
};
constexpr WindowClass kButtonClass{
    .name = "BMPButton",
    .procedure = BMPButtonProc,
    .failure = {kModuleErrorTitle, "Unable to register BMPButton class"},
    .extraBytes = 8,
};

constexpr ErrorMessage kInvalidHandle{kModuleErrorTitle, "Invalid ToolBar Handle"};

/// The section of the INI file. A resource may also be known by a number.
std::string SectionName(const char* resourceName) {
    if (!IS_INTRESOURCE(resourceName)) return resourceName;
    return '#' + std::to_string(reinterpret_cast<std::uintptr_t>(resourceName));
}

int HeightFor(const std::list<ToolButton>& buttons) {
    constexpr int kSpaceBelowButtons = 5;
    int lowest = 0;
    for (const ToolButton& button : buttons) {
        lowest = std::max(lowest, button.definition.numbers.y + button.definition.numbers.height);
    }
    return lowest + kSpaceBelowButtons;
}

Place AlongTop(const ToolBar& toolBar) {
    return {0, 0, ClientRect(toolBar.parent).right, toolBar.height};
}

void CreateButtonWindow(ToolButton& button) {
    const ButtonNumbers& numbers = button.definition.numbers;
    button.window = CreateChild(button.toolBar.window, button.toolBar.instance, kButtonClass.name,
                                numbers.command, {numbers.x, numbers.y, numbers.width, numbers.height});
    if (button.window == nullptr) return ShowError({kModuleErrorTitle, "BMPButton creation error"});
    AttachRecord(button.window, &button);
}

void CreateWindows(ToolBar& toolBar) {
    toolBar.window =
        CreateChild(toolBar.parent, toolBar.instance, kBarClass.name, 0, AlongTop(toolBar), WS_BORDER);
    if (toolBar.window == nullptr) return ShowError({kModuleErrorTitle, "Toolbar creation error"});
    AttachRecord(toolBar.window, &toolBar);
    for (ToolButton& button : toolBar.buttons) CreateButtonWindow(button);
}

ToolButton* FindButton(ToolBar* toolBar, int command) {
    if (toolBar == nullptr) return nullptr;
    const auto found = std::ranges::find(toolBar->buttons, command, &ToolButton::command);
    return found != toolBar->buttons.end() ? &*found : nullptr;
}

}  // namespace

BOOL WINAPI RegisterToolBar(HINSTANCE instance) {
    return RegisterWindowClass(instance, kBarClass) && RegisterWindowClass(instance, kButtonClass) &&
           RegisterToolTip(instance);
}

ToolBar* WINAPI LoadToolBar(HWND parent, HINSTANCE instance, const char* name) {
    const common::ConstBytes resource = ResourceBytes(instance, name, MAKEINTRESOURCEA(kToolBarResourceType));
    if (resource.empty()) return nullptr;
    ToolBarDefinition definition = ParseToolBarDefinition(resource);
    if (!definition.isComplete) ShowError({kLoadErrorTitle, "Loop error detected in LoadToolBar"});

    auto* toolBar = new (std::nothrow) ToolBar{parent, instance, {.section = SectionName(name)}};
    if (toolBar == nullptr) {
        ShowError({kLoadErrorTitle, "Memory allocation error"});
        return nullptr;
    }
    for (ButtonDefinition& button : definition.buttons)
        toolBar->buttons.push_back({*toolBar, std::move(button)});
    toolBar->height = HeightFor(toolBar->buttons);
    CreateWindows(*toolBar);
    return toolBar;
}

int WINAPI UnLoadToolBar(ToolBar* toolBar) {
    if (toolBar == nullptr) return 0;
    AttachRecord(toolBar->window, nullptr);
    for (const ToolButton& button : toolBar->buttons) {
        if (button.window == nullptr) continue;
        // A hover that has not ended yet would otherwise go on ticking for as long as the window.
        ::KillTimer(button.window, button.command());
        AttachRecord(button.window, nullptr);
    }
    delete toolBar;
    return 0;
}

int WINAPI GetToolBarHeight(ToolBar* toolBar) {
    return CheckHandle(toolBar, kInvalidHandle) ? toolBar->height : 0;
}

int WINAPI SetToolBarSize(ToolBar* toolBar) {
    if (CheckHandle(toolBar, kInvalidHandle)) MoveTo(toolBar->window, AlongTop(*toolBar));
    return 0;
}

BOOL WINAPI SuppressToolTips(ToolBar* toolBar, BOOL suppress) {
    if (toolBar != nullptr) toolBar->tooltipsOff = suppress;
    return TRUE;
}

BOOL WINAPI SetToolBarINI(ToolBar* toolBar, const char* iniFile) {
    if (toolBar != nullptr) toolBar->tooltipTexts.iniFile = OrEmpty(iniFile);
    return toolBar != nullptr;
}

BOOL WINAPI SetToolBarState(ToolBar* toolBar, int command, ButtonState state) {
    ToolButton* button = FindButton(toolBar, command);
    if (button != nullptr) button->repaintIf(button->states.set(state));
    return button != nullptr;
}

BOOL WINAPI SetToolTipText(ToolBar* toolBar, int command, const char* text) {
    if (FindButton(toolBar, command) == nullptr) return FALSE;
    toolBar->tooltipTexts.write(command, text);
    return TRUE;
}

BOOL WINAPI PaintToolBar(ToolBar* toolBar) {
    // Invalidating no window would repaint the whole screen.
    return CheckHandle(toolBar, kInvalidHandle) && toolBar->window != nullptr &&
           ::InvalidateRect(toolBar->window, nullptr, TRUE);
}

BOOL WINAPI HideToolBar(ToolBar* toolBar) {
    return CheckHandle(toolBar, kInvalidHandle) && ::ShowWindow(toolBar->window, SW_HIDE);
}

BOOL WINAPI ShowToolBar(ToolBar* toolBar) {
    return CheckHandle(toolBar, kInvalidHandle) && ::ShowWindow(toolBar->window, SW_SHOWNA);
}

BOOL WINAPI IsToolBarVisible(ToolBar* toolBar) {
    return CheckHandle(toolBar, kInvalidHandle) && ::IsWindowVisible(toolBar->window);
}

LRESULT CALLBACK ToolBWinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: SetMouseHook(window); return 0;
        case WM_DESTROY:  // Where WM_CLOSE leads too.
            UnsetMouseHook(window);
            if (auto* toolBar = RecordOf<ToolBar>(window)) toolBar->window = nullptr;
            return 0;
        case WM_CHILDACTIVATE: ::InvalidateRect(window, nullptr, TRUE); return 0;
        case kMouseMovedMessage:
        case kMouseReleasedMessage:
            for (HWND child : ChildrenOf(window)) ::SendMessageA(child, message, wParam, lParam);
            return 0;
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace winutil
