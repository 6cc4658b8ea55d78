// Reading the editor's object tree, as its user sees it.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <array>
#include <string>
#include <string_view>

namespace editor {

/// The object tree in the editor's main window: its one tree view.
inline HWND ObjectTreeIn(HWND main) {
    HWND found = nullptr;
    ::EnumChildWindows(
        main,
        [](HWND child, LPARAM context) WINAPI -> BOOL {
            std::array<char, 32> name{};
            ::GetClassNameA(child, name.data(), name.size());
            if (std::string_view(name.data()) != WC_TREEVIEWA) return TRUE;
            *reinterpret_cast<HWND*>(context) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

/// The middle of ITEM on the screen, where a user clicks it. The tree is scrolled to show it first, as a user
/// scrolls it: an item under the foot of the pane is not where its place in the tree would put it.
inline POINT ItemPoint(HWND tree, HTREEITEM item) {
    ::SendMessageA(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(item));
    RECT area{};
    *reinterpret_cast<HTREEITEM*>(&area) = item;
    ::SendMessageA(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&area));
    POINT point{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    ::ClientToScreen(tree, &point);
    return point;
}

/// The text that the tree shows for ITEM.
inline std::string ItemText(HWND tree, HTREEITEM item) {
    std::array<char, 100> text{};
    TVITEMA wanted{};
    wanted.mask = TVIF_TEXT;
    wanted.hItem = item;
    wanted.pszText = text.data();
    wanted.cchTextMax = static_cast<int>(text.size());
    ::SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&wanted));
    return text.data();
}

}  // namespace editor
