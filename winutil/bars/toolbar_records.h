// What stands behind a toolbar's handle. Each window keeps the address of its record, and each
// record its window; whichever of the two goes first clears the other's link.
#pragma once

#include <list>

#include "winutil/bars/button_state.h"
#include "winutil/bars/toolbar.h"
#include "winutil/bars/toolbar_definition.h"
#include "winutil/bars/tooltip_text.h"
#include "winutil/base/window_tools.h"

namespace winutil {

enum class TooltipState { Idle, Shown, MouseDown };

struct ToolButton {
    ToolBar& toolBar;
    ButtonDefinition definition;
    ButtonStates states{definition.isToggle};
    HWND window = nullptr;
    TooltipState tooltipState = TooltipState::Idle;
    OwnedWindow tooltip;

    int command() const { return definition.numbers.command; }

    void repaintIf(bool needed) const {
        if (needed && window != nullptr) ::InvalidateRect(window, nullptr, FALSE);
    }
};

struct ToolBar {
    HWND parent;
    HINSTANCE instance;
    TooltipTexts tooltipTexts;
    HWND window = nullptr;
    int height = 0;
    bool tooltipsOff = false;
    std::list<ToolButton> buttons;
};

}  // namespace winutil
