/*
 * Finds a window's menus by walking the shared resource list, and reads their items, which lie end
 * to end in the record's variable part. One shape in the header serves all items of a menu.
 */
#include "runtime/core/records/menu.h"

namespace runtime {

MenuItemState MenuItem::state() const {
    const std::uint8_t letter = common::Load<MenuItemLetters>(letterBytes()).state;
    // A stored 0xE7 is 'g' (0x67) with the mark added, and reads as `Greyed`.
    return static_cast<MenuItemState>(letter & ~kMenuStateMark);
}

MenuItemShape ItemShapeOf(Record menu) {
    return common::Load<MenuItemShape>(menu.part(Part::Header), HeaderSize(0));
}

std::vector<MenuItem> ItemsOf(Record menu, std::size_t count) {
    const MenuItemShape shape = ItemShapeOf(menu);
    const std::size_t length = shape.itemLength();
    std::vector<MenuItem> items;
    common::Bytes rest = menu.part(Part::Variable);
    // A zero length would never advance, so it yields no items. With a length of 10, 25 bytes give
    // at most two.
    for (; items.size() < count && length > 0 && length <= rest.size(); rest = rest.subspan(length)) {
        items.emplace_back(rest.first(length), shape);
    }
    return items;
}

Region Menu::region() const {
    if (!object_) return {};
    return {object_,
            sizeof(MenuHead),
            object_.bytes().size() - sizeof(MenuHead),
            {offsetof(MenuHead, member.length)}};
}

std::vector<Menu> MenusOf(Window window) {
    std::vector<Menu> menus;
    for (PoolObject record = NextRecord(ResourceListRecord()); record; record = NextRecord(record)) {
        if (Menu(record).head().object.ownerId == window.id()) menus.emplace_back(record);
    }
    return menus;
}

Menu FindMenu(Window window, const Name& name) {
    // If names repeat, the first in list order wins.
    for (const Menu menu : MenusOf(window)) {
        if (menu.head().object.name == name) return menu;
    }
    return {};
}

}  // namespace runtime
