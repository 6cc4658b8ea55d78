// The parts of the editor's main window as its user finds them: the object text line, the splitters and the
// panes. Each is found by what it is and not by where it stands, so that the tests follow the window's
// layout when it changes.
#pragma once

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

#include "runtime/core/records/panel_header.h"
#include "runtime/window/base/system_windows.h"
#include "tests/support/input.h"
#include "tests/support/require.h"
#include "tests/support/user.h"

namespace editor {

/// The fields of the object text line and the controls beside them, by their ids in the main window's panel.
enum class LinePart : runtime::FieldId {
    ObjectName = 1,
    ObjectText = 2,
    Format = 29,
    OptionList = 30,
    TypeButton = 31
};

/// The control of a part of the line, a child of the main window: the runtime gives it the id of its field,
/// in one range of ids when it colours it and in another when it does not.
inline HWND LinePartIn(HWND main, LinePart part) {
    const auto field = static_cast<runtime::FieldId>(part);
    HWND control = ::GetDlgItem(main, runtime::display::kFieldControlIds + field);
    if (control == nullptr) control = ::GetDlgItem(main, runtime::display::kColoredControlIds + field);
    support::Require(control != nullptr, "find a part of the object text line");
    return control;
}

/// The splitter beside the panes, which sets their width, and the one between the tree and the property
/// list, which sets their heights.
enum class Splitter { BesideThePanes, BetweenThePanes };

/// A splitter of the main window: a window of the runtime's splitter class, whose name begins with "SPL".
/// The one beside the panes stands upright; the one between them lies right of it. A toolbar's splitter
/// lies left of it.
inline HWND SplitterIn(HWND main, Splitter which) {
    struct Search {
        HWND upright = nullptr;
        std::array<HWND, 2> lying{};
    } search;
    ::EnumChildWindows(
        main,
        [](HWND child, LPARAM context) WINAPI -> BOOL {
            auto& found = *reinterpret_cast<Search*>(context);
            std::array<char, 32> name{};
            ::GetClassNameA(child, name.data(), name.size());
            if (!std::string_view(name.data()).starts_with("SPL") || !::IsWindowVisible(child)) return TRUE;
            const RECT rect = support::ScreenRectOf(child);
            if (rect.bottom - rect.top > rect.right - rect.left) {
                found.upright = child;
            } else {
                found.lying[found.lying[0] == nullptr ? 0 : 1] = child;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    support::Require(search.upright != nullptr, "find the splitter beside the panes");
    if (which == Splitter::BesideThePanes) return search.upright;
    const LONG panes = support::ScreenRectOf(search.upright).right;
    for (HWND lying : search.lying)
        if (lying != nullptr && support::ScreenRectOf(lying).left >= panes) return lying;
    support::Require(false, "find the splitter between the panes");
    return nullptr;
}

/// The middle of a splitter, on the screen, where it is gripped.
inline POINT GripOf(HWND splitter) {
    const RECT rect = support::ScreenRectOf(splitter);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

/// A point among the labels of the property list, on the screen: under the splitter between the panes, left
/// of the value cells. A click there makes the list current and leaves its rows as they are.
inline POINT PropertyLabelsPoint(HWND main) {
    constexpr LONG kIntoTheLabels = 8;
    const RECT splitter = support::ScreenRectOf(SplitterIn(main, Splitter::BetweenThePanes));
    return {splitter.left + 2 * kIntoTheLabels, splitter.bottom + kIntoTheLabels};
}

/// Replaces what a control of the editor holds, as a user does: clicks into it, selects all and types.
inline void Retype(support::User& user, HWND control, const std::string& text) {
    user.click(control);
    user.press({VK_HOME});
    user.press({VK_SHIFT, VK_END});
    user.type(text);
}

/// The window of the property list.
inline HWND PropertyWindowIn(HWND main) {
    const HWND list = ::WindowFromPoint(PropertyLabelsPoint(main));
    support::Require(list != nullptr, "find the property list");
    return list;
}

}  // namespace editor
