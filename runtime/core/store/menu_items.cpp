/*
 * Changes, inserts, deletes and fetches single items in the menu record of the current window's
 * menu owner. The items lie in one flat list, each branch directly behind its parent, and the
 * parent ids give the tree. Each call finds its place by id; the changing ones resize the list if
 * needed, fill the item and then bring the system menu into step. Stored captions are ANSI text
 * while the caller's are OEM, so they are converted on the way in and out.
 */
#include "runtime/core/store/menu_items.h"

#include <optional>
#include <set>

#include "runtime/core/base/code_page.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/menus.h"
#include "runtime/core/store/menus.h"

namespace runtime {
namespace {

// The words behind the header's length word are the item's own shape. The result is a view of the
// block, so what is written through it reaches the caller.
MenuItem ItemIn(ParameterBlock block) {
    const Record record(block);
    const auto shape = common::Load<MenuItemShape>(record.part(Part::Header), kWordSize);
    return {common::Slice(record.bytes(), record.offsetOf(Part::Numbers)), shape};
}

std::optional<std::size_t> PlaceOfItem(Menu menu, std::int16_t id) {
    const std::vector<MenuItem> items = menu.items();
    const auto found = std::ranges::find(items, id, [](const MenuItem& item) { return item.numbers().id; });
    return found != items.end() ? std::optional<std::size_t>(found - items.begin()) : std::nullopt;
}

/// The place behind the item and all that lies below it.
std::size_t EndOfBranch(const std::vector<MenuItem>& items, std::size_t place) {
    // Collects ids while each item's parent is already in the set. For the items 1, 2 below 1, 3
    // below 2 and 4 at the top, a start at place 0 gathers 1, 2 and 3 and ends at place 3.
    std::set<std::int16_t> branch{items[place].numbers().id};
    for (++place; place < items.size(); ++place) {
        const MenuItemNumbers item = items[place].numbers();
        // The test for 0 keeps top-level items out even if the branch holds an item whose id is 0.
        if (item.parentId == 0 || !branch.contains(item.parentId)) break;
        branch.insert(item.id);
    }
    return place;
}

// Searches from the back for the parent or its last child and goes behind that one's branch. With
// the items 1, 2 below 1, 3 below 2 and 4 at the top, a new child of 1 meets item 2 first and gets
// place 3, before item 4. A parent of 0 or one that is not found means the end of the list.
std::size_t PlaceForNewChild(Menu menu, std::int16_t parentId) {
    const std::vector<MenuItem> items = menu.items();
    for (std::size_t place = items.size(); parentId != 0 && place-- > 0;) {
        const MenuItemNumbers item = items[place].numbers();
        if (item.id == parentId || item.parentId == parentId) return EndOfBranch(items, place);
    }
    return items.size();
}

/// Opens zeroed items at `place`, or for a negative count cuts them out.
[[nodiscard]] bool ResizeItems(Menu menu, std::size_t place, int count) {
    // All sizes are worked out before the region changes, since they come from the old lengths and
    // the old count. With items of 40 bytes, a count of -2 gives a growth of -80.
    const Record before = menu.record();
    const std::size_t itemLength = ItemShapeOf(before).itemLength();
    const std::size_t offset = before.offsetOf(Part::Variable) + place * itemLength;
    const int growth = count * static_cast<int>(itemLength);
    const std::size_t recordLength = before.bytes().size() + growth;
    const std::size_t itemsLength = before.shape().variable + growth;
    const std::size_t itemCount = menu.items().size() + count;

    Region region = menu.region();
    if (growth < 0) region.erase(offset, -growth);
    if (growth > 0 && !region.insert(offset, growth)) return false;
    // The length word, the part length and the item count must change together, as the items are
    // found through them. The record is asked for again because inserting may have moved it.
    common::Store<std::uint16_t>(region.bytes(), 0, recordLength);
    menu.record().setPartLength(Part::Variable, itemsLength);
    menu.numbers().itemCount = itemCount;
    menu.letters().changed = true;
    return true;
}

MenuItem FillItem(Menu menu, std::size_t place, const MenuItem& given) {
    const MenuItem item = menu.items()[place];
    // Numbers and letters that a shorter block does not bring keep their stored values. The texts
    // are padded instead, so that nothing of a longer old text remains.
    common::CopyClipped(item.numberBytes(), given.numberBytes());
    common::CopyClipped(item.letterBytes(), given.letterBytes());
    common::CopyPadded(common::AsChars(item.firstText()), common::AsText(given.firstText()));
    common::CopyPadded(common::AsChars(item.caption()), OemToAnsiText(common::AsText(given.caption())));
    menu.letters().changed = true;
    return item;
}

/// Nothing when there is no system menu to keep in step.
Window WindowShowingMenu() {
    const Window window = CurrentWindow().menuOwner();
    return window.hasSystemWindow() ? window : Window();
}

}  // namespace

Result OnUpdateMenuItem(ParameterBlock block) {
    const Menu menu = CurrentMenu();
    // A menu that was defined without the lengths of its items can hold none.
    if (ItemShapeOf(menu.record()).itemLength() == 0) return Result::Failed;

    const MenuItem given = ItemIn(block);
    const std::optional<std::size_t> existing = PlaceOfItem(menu, given.numbers().id);
    // A known item keeps its place. Only a new one makes room first, and `FillItem` then works the
    // same for both.
    const std::size_t place = existing ? *existing : PlaceForNewChild(menu, given.numbers().parentId);
    if (!existing && !ResizeItems(menu, place, 1)) return Result::NoMemory;

    const MenuItem item = FillItem(menu, place, given);
    if (const Window window = WindowShowingMenu()) {
        (existing ? display::ModifyMenuBarItem : display::AppendMenuBarItem)(window, item);
    }
    return Result::Ok;
}

Result OnInsertMenuItem(ParameterBlock block) {
    const Menu menu = CurrentMenu();
    const MenuItem given = ItemIn(block);
    MenuItemNumbers numbers = given.numbers();
    const std::optional<std::size_t> place = PlaceOfItem(menu, numbers.parentId);
    if (!place) return Result::Failed;
    if (!ResizeItems(menu, *place, 1)) return Result::NoMemory;

    // The new item has taken the old place, so the item that was there is now one further on.
    const MenuItem successor = menu.items()[*place + 1];
    numbers.parentId = successor.numbers().parentId;
    // Written into the caller's block, from which `FillItem` then copies. If the block has id 9
    // and names item 2, whose parent is 1, item 9 is stored before 2 with parent 1.
    common::CopyClipped(given.numberBytes(), common::BytesOf(numbers));
    const MenuItem item = FillItem(menu, *place, given);
    if (const Window window = WindowShowingMenu()) display::InsertMenuBarItem(window, item, successor);
    return Result::Ok;
}

Result OnDeleteMenuItem(ParameterBlock block) {
    const Menu menu = CurrentMenu();
    const std::optional<std::size_t> place = PlaceOfItem(menu, ItemIn(block).numbers().id);
    if (!place) return Result::Failed;

    // Counted before the cut, while the parent ids below the item can still be followed.
    const int count = static_cast<int>(EndOfBranch(menu.items(), *place) - *place);
    if (!ResizeItems(menu, *place, -count)) return Result::NoMemory;
    if (const Window window = WindowShowingMenu()) display::DeleteMenuBarItem(window);
    return Result::Ok;
}

Result OnGetMenuItem(ParameterBlock block) {
    const Menu menu = CurrentMenu();
    const MenuItem wanted = ItemIn(block);
    const std::optional<std::size_t> place = PlaceOfItem(menu, wanted.numbers().id);
    if (!place) return Result::Failed;

    const MenuItem stored = menu.items()[*place];
    CopyItemToCaller(wanted, stored);
    // Without lengths for the single texts the copy above cannot divide them. Such a caller gets
    // all texts in one piece, and the part length says how much of it was filled.
    if (const Record record(block); !wanted.texts().empty() && record.allExtraWordsAreZero()) {
        AnsiToOemText(wanted.texts(), stored.texts());
        record.setPartLength(Part::Variable, std::min(wanted.texts().size(), stored.texts().size()));
    }
    return Result::Ok;
}

}  // namespace runtime
