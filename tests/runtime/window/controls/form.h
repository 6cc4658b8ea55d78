#pragma once

#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"

namespace support {

/// The source of a panel with these items, which Enter and F2 end.
inline std::string Form(const std::string& items, const std::string& properties = "") {
    return "panel FORM size=60x20 row=20 column=40 title=Form window=dialog keys=Enter,F2 " + properties +
           "\n" + items + "\nend\n";
}

inline DWORD StyleOf(HWND window) {
    return ::GetWindowLongA(window, GWL_STYLE);
}

/// The middle of an entry of a list box, counted from 0.
inline POINT EntryOf(HWND list, int index) {
    const int height = ::SendMessageA(list, LB_GETITEMHEIGHT, 0, 0);
    return ScreenPoint(list, 12, index * height + height / 2);
}

/// The arrow that scrolls down or to the right.
inline POINT ForwardArrowOf(HWND bar) {
    const RECT area = ScreenRectOf(bar);
    return {area.right - 6, area.bottom - 6};
}

}  // namespace support
