/*
 * Runs a pop-up menu as one modal step: it opens a child window of the picker's, greys items,
 * places the window, waits for a single input and closes it again. The event block is shared with
 * the picker, so its panel name is lent to the menu and put back, while the ending key stays for
 * the caller.
 */
#include "editor/propertypickers/picker_menu.h"

#include <algorithm>
#include <array>

#include "editor/calls/runtime_calls.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/menu.h"

namespace editor {
namespace {

inline const Name kMenuWindow{"$fontmen"};
inline const Name kMenu{"$fontpop"};
constexpr std::int16_t kFirstItem = 1;
constexpr std::int16_t kLastItem = 4;
/// Window rows are placed in units of 4 pixels, columns in units of 2.
constexpr int kPixelsPerRowUnit = 4;
constexpr int kPixelsPerColumnUnit = 2;

#pragma pack(push, 1)
/// One item of the current window's menu, as `get-menu-item` and `update-menu-item` exchange it.
struct MenuItemBlock {
    static constexpr std::uint16_t kCaptionRoom = 40;

    std::int16_t returnCode = 0;
    // The first entry is the array's own 12 bytes, and the next three are the sizes of the members
    // after it, in order. Reordering or resizing a member must be matched here.
    std::uint16_t lengths[6]{sizeof lengths, sizeof numbers, sizeof letters, kCaptionRoom, 0, kCaptionRoom};
    runtime::MenuItemNumbers numbers{};
    runtime::MenuItemLetters letters{};
    std::array<char, kCaptionRoom> caption{};
};
#pragma pack(pop)

void GreyItems(std::uint8_t greyed) {
    for (std::int16_t item = kFirstItem; item <= kLastItem; ++item) {
        // Item n is tested by bit n - 1: a mask of 6 greys items 2 and 3.
        if ((greyed & (1U << (item - 1))) == 0) continue;
        MenuItemBlock block;
        block.numbers.id = item;
        // Read first, so that the update sends the item's other data back unchanged. An item that
        // cannot be read is skipped.
        if (Call(FunctionCode::GetMenuItem, block) != Result::Ok) continue;
        block.letters.state = static_cast<std::uint8_t>(runtime::MenuItemState::Greyed);
        Issue(FunctionCode::UpdateMenuItem, block);
    }
}

/// Puts the menu's window where the mouse is in the picker.
void PlaceAtMouse(const EventBlock& events) {
    // Relies on the panel name still being the picker's, so this must run before the menu's name
    // replaces it.
    const WindowBlock picker = FetchWindow(events.control.panelName);
    WindowBlock menu = FetchWindow(kMenuWindow);
    // A cell size of 0 counts as 1.
    const int cellHeight = std::max<std::int16_t>(picker.state.cellHeight, 1);
    const int cellWidth = std::max<std::int16_t>(picker.state.cellWidth, 1);
    // Cells become pixels, then units: row 5 with cells 16 pixels high is 80 pixels, or 20 units.
    menu.state.row = static_cast<std::int16_t>(events.record.endedRow * cellHeight / kPixelsPerRowUnit);
    menu.state.column =
        static_cast<std::int16_t>(events.record.endedColumn * cellWidth / kPixelsPerColumnUnit);
    Issue(FunctionCode::SetWindowDef, menu);
}

}  // namespace

PickerMenuItem ShowPickerMenu(EventBlock& events, std::uint8_t greyed) {
    // A copy, because the name in the event block is overwritten below.
    const Name picker = events.control.panelName;
    const WindowBlock parent = FetchWindow(picker);
    WindowBlock window;
    window.state.parentId = parent.state.id;
    window.state.hasMenu = 1;
    window.definition.name = kMenuWindow;
    window.definition.panelName = kMenuWindow;
    window.definition.menuName = kMenu;
    window.definition.show = runtime::ShowMode::PopupMenu;
    Issue(FunctionCode::OpenWindow, window);
    IssueWithName(FunctionCode::LoadPanel, kMenuWindow);
    GreyItems(greyed);
    PlaceAtMouse(events);

    Issue(FunctionCode::DisplayWindow);
    events.control.panelName = kMenuWindow;
    events.record.next.id = 0;
    Issue(FunctionCode::GetInput, events);
    const bool chosen = events.record.key == runtime::event::kMenuSelected;
    // The event value is read as an item only when the menu ended by a selection; any other key
    // answers None.
    const auto item = chosen ? static_cast<PickerMenuItem>(events.record.eventValue) : PickerMenuItem::None;

    // The close names no window, so the menu's must be the current one.
    IssueWithName(FunctionCode::SelectWindow, kMenuWindow);
    Issue(FunctionCode::CloseWindow);
    // After a switch, the window that the user went to is left in front.
    if (events.record.key != runtime::event::kWindowSwitched)
        IssueWithName(FunctionCode::SelectWindow, picker);
    events.control.panelName = picker;
    return item;
}

}  // namespace editor
