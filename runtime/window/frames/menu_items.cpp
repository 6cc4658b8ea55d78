// The system's menu of a window, built from the window's menu record and rebuilt as its items change.
#include <optional>
#include <vector>

#include "runtime/core/base/key_codes.h"
#include "runtime/core/seams/display/menus.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/frames/menu_bar.h"
#include "runtime/window/frames/menu_text.h"

namespace runtime::display {
namespace {

struct OpenMenu {
    std::int16_t id;
    HMENU menu;
};

UINT ItemFlags(const MenuItem& item) {
    if (item.kind() == MenuItemKind::Separator) return MF_SEPARATOR;
    switch (item.state()) {
        case MenuItemState::Greyed: return MF_STRING | MF_GRAYED;
        case MenuItemState::Checked: return MF_STRING | MF_CHECKED;
        default: return MF_STRING;
    }
}

/// Answers the submenu that the item opens, if it is one. The menu takes it over.
std::optional<HMENU> AppendItem(HMENU menu, const MenuItem& item) {
    const MenuItemNumbers numbers = item.numbers();
    const std::string text = MenuItemText(common::AsText(item.caption()),
                                          item.kind() != MenuItemKind::Submenu && numbers.key != 0);
    if (item.kind() != MenuItemKind::Submenu) {
        ::AppendMenuA(menu, ItemFlags(item), static_cast<UINT_PTR>(numbers.id), text.c_str());
        return std::nullopt;
    }
    const HMENU submenu = ::CreatePopupMenu();
    const UINT greyed = item.state() == MenuItemState::Greyed ? MF_GRAYED : 0;
    if (!::AppendMenuA(menu, MF_POPUP | greyed, reinterpret_cast<UINT_PTR>(submenu), text.c_str())) {
        ::DestroyMenu(submenu);
        return std::nullopt;
    }
    return submenu;
}

void EmptyMenu(HMENU menu) {
    // Deleting a submenu's entry destroys the submenu too.
    while (::GetMenuItemCount(menu) > 0) ::DeleteMenu(menu, 0, MF_BYPOSITION);
}

/// Each item goes into the submenu above it. One whose parent is not open goes into the bar itself.
void FillMenu(Window window, Menu menu) {
    HMENU bar = MenuHandleOf(window);
    if (bar == nullptr) bar = CreateMenuBar(window);
    EmptyMenu(bar);

    std::vector<OpenMenu> open{{0, bar}};
    bool hasKeys = false;
    for (const MenuItem& item : menu.items()) {
        const MenuItemNumbers numbers = item.numbers();
        while (open.size() > 1 && open.back().id != numbers.parentId) open.pop_back();
        if (item.kind() == MenuItemKind::Separator && open.size() == 1) continue;
        if (item.kind() != MenuItemKind::Submenu && numbers.key != key::kNone) hasKeys = true;
        if (const std::optional<HMENU> submenu = AppendItem(open.back().menu, item))
            open.push_back({numbers.id, *submenu});
    }
    if (hasKeys) window.definition().flags.set(WindowFlag::HasMenuKeys);
}

void Redraw(Window window) {
    if (window.definition().show != ShowMode::PopupMenu) ::DrawMenuBar(HandleOf(window));
}

}  // namespace

void BuildMenuBar(Window window, Menu menu) {
    FillMenu(window, menu);
    Redraw(window);
}

// The record holds the change already; the menu is made anew from it.
void ModifyMenuBarItem(Window window, const MenuItem&) {
    BuildMenuBar(window, MenuOf(window));
}

void AppendMenuBarItem(Window window, const MenuItem&) {
    BuildMenuBar(window, MenuOf(window));
}

void InsertMenuBarItem(Window window, const MenuItem&, const MenuItem&) {
    BuildMenuBar(window, MenuOf(window));
}

// Separators share one id, so the menu is made anew from the record, which has lost just the one item.
void DeleteMenuBarItem(Window window) {
    BuildMenuBar(window, MenuOf(window));
}

}  // namespace runtime::display
