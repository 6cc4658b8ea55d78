#include "screenadapter/menu_states.h"

#include <map>
#include <utility>

#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/menus.h"
#include "runtime/core/store/menus.h"

namespace screenadapter {
namespace {

using runtime::MenuItem;
using runtime::MenuItemState;

/// Set in an item's state letter while the type letters hold it changed.
constexpr std::uint8_t kChangedMark = 0x80;
constexpr std::uint8_t kGreyingType = 'o';

struct MenuStatesState {
    /// The states of the items that the type letters greyed, as they were before, for when they are given
    /// back: by the menu's window and the item's id.
    std::map<std::pair<runtime::WindowId, std::int16_t>, MenuItemState> beforeGreying;
} state;

/// Whether the item is to be greyed after the type letter, given whether it is now.
bool GreyedAfter(std::uint8_t letter, bool greyed, bool marked) {
    if (letter == kGreyingType) return true;
    if (letter != 0) return false;
    // No letter gives a changed item its state back.
    return marked ? !greyed : greyed;
}

/// The item changes between greyed and not: its state letter, with the mark turned over.
void Change(runtime::Window window, const MenuItem& item, std::uint8_t& stateLetter, bool greyNow) {
    const bool marked = (stateLetter & kChangedMark) != 0;
    const auto kept = std::pair(window.id(), item.numbers().id);
    MenuItemState changed = MenuItemState::Greyed;
    if (greyNow) {
        state.beforeGreying[kept] = item.state();
    } else {
        // Only an item that the letters greyed has a state of its own to come back to.
        const auto before = state.beforeGreying.extract(kept);
        changed = marked && before ? before.mapped() : MenuItemState::Normal;
    }
    stateLetter = static_cast<std::uint8_t>(static_cast<std::uint8_t>(changed) | (marked ? 0 : kChangedMark));
    runtime::display::ModifyMenuBarItem(window, item);
}

}  // namespace

void SetMenuStates(common::ConstBytes types) {
    const runtime::Window window = runtime::CurrentWindow().menuOwner();
    const runtime::Menu menu = runtime::MenuOf(window);
    if (!menu) return;
    for (const MenuItem& item : menu.items()) {
        const std::int16_t id = item.numbers().id;
        const common::Bytes letters = item.letterBytes();
        if (id <= 0 || !common::Holds(types, id - 1, 1) || letters.size() < sizeof(runtime::MenuItemLetters))
            continue;
        std::uint8_t& stateLetter = common::Overlay<runtime::MenuItemLetters>(letters).state;
        const bool greyed = item.state() == MenuItemState::Greyed;
        const bool greyNow = GreyedAfter(types[id - 1], greyed, (stateLetter & kChangedMark) != 0);
        if (greyNow != greyed) Change(window, item, stateLetter, greyNow);
    }
}

void ForgetMenuStates() {
    state = {};
}

}  // namespace screenadapter
