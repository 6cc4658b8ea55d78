/*
 * Gives a window its menu, from a panel file or from a caller's record, and hands it back, writes
 * it out or removes it. A menu is an object that holds an object head and a member, and the member
 * is a head followed by one menu record. Loading and defining both open a default window if
 * needed, find or make the object, fill it and end in `MakeWindowMenu`. Captions are kept as ANSI
 * text; calls that exchange them with a caller convert from and to OEM.
 */
#include "runtime/core/store/menus.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/menus.h"
#include "runtime/core/store/member_check.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/windows/window_opening.h"

namespace runtime {
namespace {

/// A menu that is made by a call has this many zero bytes behind its items, and so in its file too.
constexpr std::size_t kMenuTailSize = 16;

// The object carries its window's id and the menu's name as its identity. The member's bytes are
// left for the caller to fill.
Menu AppendMenuObject(Window window, const Name& name, std::size_t memberLength) {
    const Menu menu(AppendRecord(sizeof(ObjectHead) + memberLength));
    ObjectHead& head = menu.head().object;
    head.ownerId = window.id();
    head.name = name;
    head.kind = ObjectKind::Menu;
    return menu;
}

/// The window's menu of this name, made or resized to hold a member. Nothing when there is no room.
Menu MenuForMember(Window window, const Name& name, std::size_t memberLength) {
    // A menu of the same name is reused. If it holds 200 bytes, a member of 260 grows it by 60 and
    // one of 150 shrinks it by 50. The old contents need no care, since the whole member is copied
    // over them.
    const Menu menu = FindMenu(window, name);
    if (!menu) return AppendMenuObject(window, name, memberLength);

    const std::size_t present = menu.member().size();
    if (memberLength > present) {
        return GrowObject(menu.object(), sizeof(ObjectHead), memberLength - present) ? menu : Menu();
    }
    ShrinkObject(menu.object(), sizeof(ObjectHead), present - memberLength);
    return menu;
}

/// The same, to hold a record of this shape.
Menu MenuForRecord(Window window, const Name& name, RecordShape shape) {
    // An existing record is only grown, so parts that are already longer than the shape asks for
    // stay as they are.
    if (const Menu menu = FindMenu(window, name)) return menu.region().growRecord(0, shape) ? menu : Menu();

    const std::size_t memberLength = sizeof(MenuMemberHead) + shape.recordLength() + kMenuTailSize;
    const Menu menu = AppendMenuObject(window, name, memberLength);
    if (!menu) return {};
    // The stated length takes in the head, the record's parts and the zero tail. A record of 100
    // bytes thus counts as the head plus 116.
    menu.head().member = {.length = static_cast<std::uint16_t>(memberLength), .mark = kMenuMemberMark};
    FormatRecord(menu.region().bytes(), shape);
    return menu;
}

// The last step once the contents are complete, since the menu bar is built from them. Without a
// system window only the records are marked.
void MakeWindowMenu(Window window, Menu menu) {
    menu.letters().changed = true;
    window.state().hasMenu = kHasMenu;
    window.definition().menuName = menu.head().object.name;
    if (window.hasSystemWindow()) display::BuildMenuBar(window, menu);
}

/// For a caller that leaves the item lengths to us.
void GetWholeItems(Record block, Menu menu) {
    const Record stored = menu.record();
    block.copyPartFrom(stored, Part::Variable);
    block.setPartLength(Part::Variable, std::min(block.shape().variable, stored.shape().variable));
    // The extra words hold the item lengths and must be in the block before `ItemsOf` can divide
    // it. Only then can the captions be converted in place.
    block.copyExtraWordsFrom(stored);
    for (const MenuItem& item : ItemsOf(block, menu.items().size()))
        AnsiToOemText(item.caption(), item.caption());
}

void GetEachItem(Record block, Menu menu) {
    const std::vector<MenuItem> stored = menu.items();
    const std::vector<MenuItem> targets = ItemsOf(block, stored.size());
    // Runs over the items found in the block, so a caller with room for fewer gets the first ones.
    for (std::size_t index = 0; index < targets.size(); ++index)
        CopyItemToCaller(targets[index], stored[index]);
}

}  // namespace

Menu CurrentMenu() {
    return MenuOf(CurrentWindow().menuOwner());
}

void CopyItemToCaller(const MenuItem& target, const MenuItem& stored) {
    common::CopyClipped(target.numberBytes(), stored.numberBytes());
    common::CopyClipped(target.letterBytes(), stored.letterBytes());
    common::CopyClipped(target.firstText(), stored.firstText());
    AnsiToOemText(target.caption(), stored.caption());
}

Result LoadWindowMenu(const Name& name) {
    // The name may lie in a record that is about to move.
    const Name wanted = name;
    if (const Result opened = OpenDefaultWindow(wanted, DefaultWindowUse::LoadedMenu); opened != Result::Ok) {
        return opened;
    }
    std::optional<common::ByteBuffer> member = LoadMember(wanted);
    // A missing or damaged member ends the call here, before any menu of the window has been
    // resized or overwritten.
    if (!member || !IsSoundMenu(*member)) return Result::Failed;

    const Window window = CurrentWindow().menuOwner();
    const Menu menu = MenuForMember(window, wanted, member->size());
    if (!menu) return Result::NoMemory;
    common::CopyClipped(menu.member(), *member);
    MakeWindowMenu(window, menu);
    return Result::Ok;
}

std::int16_t FindMenuItemByKey(Window window, KeyCode key) {
    for (const MenuItem& item : MenuOf(window.menuOwner()).items()) {
        // Submenus and greyed items are passed over, so a later item with the same key can still
        // be found.
        const bool choosable = item.kind() != MenuItemKind::Submenu && item.state() != MenuItemState::Greyed;
        if (choosable && item.numbers().key == key) return item.numbers().id;
    }
    return 0;
}

bool IsCancelMenuItem(Window window, std::int16_t itemId) {
    for (const MenuItem& item : MenuOf(window.menuOwner()).items()) {
        // The first item with the id decides, even if another one follows.
        if (item.numbers().id == itemId) return item.kind() == MenuItemKind::Cancel;
    }
    return false;
}

Result OnLoadMenu(ParameterBlock block) {
    return LoadWindowMenu(block.as<NameBlock>().name);
}

Result OnSetMenuDef(ParameterBlock block) {
    const Record given(block);
    // A copy, as opening the window may move records.
    const Name name = common::Load<MenuLetters>(given.part(Part::Letters)).name;
    if (const Result opened = OpenDefaultWindow(name, DefaultWindowUse::DefinedMenu); opened != Result::Ok) {
        return opened;
    }
    const Window window = CurrentWindow().menuOwner();
    const Menu menu = MenuForRecord(window, name, ShapeToHold(given.shape(), kMenuShape));
    if (!menu) return Result::NoMemory;

    // The item lengths come first, as the captions below are found through them.
    menu.record().copyExtraWordsFrom(given);
    for (const Part part : {Part::Numbers, Part::Letters, Part::Variable})
        menu.record().copyPartFrom(given, part);
    // Only the items that came in this block are converted. Text already in the menu behind them
    // is ANSI, and a second conversion would garble it.
    const std::size_t itemsGiven = ItemsOf(given, menu.items().size()).size();
    for (const MenuItem& item : ItemsOf(menu.record(), itemsGiven))
        OemToAnsiText(item.caption(), item.caption());
    MakeWindowMenu(window, menu);
    return Result::Ok;
}

Result OnGetMenuDef(ParameterBlock block) {
    const Menu menu = CurrentMenu();
    if (!menu) return Result::Failed;

    const Record wanted(block);
    wanted.copyPartFrom(menu.record(), Part::Numbers);
    wanted.copyPartFrom(menu.record(), Part::Letters);
    // A block with room for items but no item lengths takes the stored layout. Otherwise the
    // caller's own lengths decide how much of each item is copied.
    if (wanted.shape().variable > 0 && wanted.allExtraWordsAreZero()) {
        GetWholeItems(wanted, menu);
    } else {
        GetEachItem(wanted, menu);
    }
    return Result::Ok;
}

Result OnWriteMenu(ParameterBlock) {
    const Menu menu = CurrentMenu();
    // The member goes out as it is stored, so captions reach the file as ANSI text, which is how
    // `LoadWindowMenu` takes them back.
    return menu && WriteMember(menu.head().object.name, menu.member()) ? Result::Ok : Result::Failed;
}

Result OnRemoveMenu(ParameterBlock) {
    const Window window = CurrentWindow().menuOwner();
    if (const Menu menu = MenuOf(window)) {
        DeleteObject(menu.object());
        display::RemoveMenuBar(window);
    }
    // Cleared even when no menu was found, so removing twice succeeds and leaves the same state.
    window.state().hasMenu = 0;
    window.definition().menuName = {};
    return Result::Ok;
}

}  // namespace runtime
