#include "editor/celledit/picker_window.h"

#include <algorithm>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/object_blocks.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

/// Window rows are counted in units of 4 pixels; a row of the list is 16 pixels high.
constexpr std::int16_t kUnitsPerListRow = 4;
constexpr std::int16_t kPixelsPerRowUnit = 4;
/// What the picker leaves free of the properties window's width, in pixels.
constexpr int kMarginPixels = 20;
constexpr int kScrollBarPixels = 16;
constexpr runtime::KeyCode kTenths = 10;

struct PickerPlace {
    int row;
    int units;
};

/// Below the row, or above it, where the whole picker has room; else from the top of the list over the
/// row, as far as the list has room, so that a picker's fields and buttons are not cut off below. A
/// list taller than its window scrolls the window to the row, which then stands at its foot.
PickerPlace PlacePicker(ShownRow row, int heightUnits, int listUnits) {
    const int rowTop = std::max(std::min(row.place * kUnitsPerListRow, listUnits - kUnitsPerListRow), 0);
    const int roomBelow = listUnits - rowTop - kUnitsPerListRow;
    if (heightUnits <= roomBelow) return {rowTop + kUnitsPerListRow, heightUnits};
    if (heightUnits <= rowTop) return {rowTop - heightUnits, heightUnits};
    return {0, std::max(std::min(heightUnits, listUnits), int{kUnitsPerListRow})};
}

}  // namespace

std::int16_t OpenPickerWindow(ShownRow row, const Name& panel, std::int16_t& cellWidth) {
    const WindowBlock props = FetchWindow(names::kPropertyWindow);
    WindowBlock window;
    window.state.parentId = props.state.id;
    window.definition.name = panel;
    window.definition.panelName = panel;
    window.definition.scrolling = runtime::WindowScrolling::None;
    Issue(FunctionCode::OpenWindow, window);
    IssueWithName(FunctionCode::LoadPanel, panel);
    WindowBlock opened = FetchWindow(panel);
    cellWidth = std::max<std::int16_t>(opened.state.cellWidth, 1);
    const std::int16_t cellHeight = std::max<std::int16_t>(opened.state.cellHeight, 1);
    const int heightUnits = opened.state.height * cellHeight / kPixelsPerRowUnit;
    // What shows of the list is what its frame shows.
    const WindowBlock frame = FetchWindow(names::kPropertyFrame);
    const int shownPixels = std::min(props.state.height * std::max<std::int16_t>(props.state.cellHeight, 1),
                                     frame.state.height * std::max<std::int16_t>(frame.state.cellHeight, 1));
    const int propsUnits = shownPixels / kPixelsPerRowUnit;
    const PickerPlace placed = PlacePicker(row, heightUnits, propsUnits);
    opened.state.height =
        static_cast<std::int16_t>(std::max(placed.units * kPixelsPerRowUnit / cellHeight, 1));
    opened.state.row = static_cast<std::int16_t>(placed.row);
    opened.state.column = 1;
    const int propsPixels = props.state.width * std::max<std::int16_t>(props.state.cellWidth, 1);
    opened.state.width =
        static_cast<std::int16_t>(std::max<int>(propsPixels - kMarginPixels, cellWidth) / cellWidth);
    opened.state.virtualWidth = opened.state.width;
    Issue(FunctionCode::SetWindowDef, opened);
    return opened.state.width;
}

void FitPickerList(std::int16_t width, std::int16_t cellWidth, PickerColumns columns) {
    RepeatGroupBlock group(1);
    if (Call(FunctionCode::GetRepeatGroupDef, group) != Result::Ok) return;
    const std::size_t members = group.memberCount();
    const std::size_t texts = columns == PickerColumns::Two ? 2 : 1;
    if (members == 0) return;
    Issue(FunctionCode::DeleteRepeatGroup, group);
    const auto* ids = reinterpret_cast<const runtime::FieldId*>(group.members.data());
    FieldWorkBlock field;
    const int scrollColumns = kScrollBarPixels / std::max<std::int16_t>(cellWidth, 1);
    // The texts share the width left of the scroll bar, each a column apart.
    const int textColumns = width - scrollColumns - 1;
    int column = 0;
    for (std::size_t member = 0; member < std::min(members, texts + 1); ++member) {
        field.clearTexts();
        field.layout.head.id = ids[member];
        if (Call(FunctionCode::GetFieldDef, field) != Result::Ok) continue;
        if (member < texts) {
            if (member > 0) field.layout.head.column = static_cast<std::int16_t>(column);
            const int start = field.layout.head.column;
            const bool isLast = member + 1 == texts;
            const int end = isLast ? textColumns : start + (textColumns - start) / 2;
            field.layout.width = static_cast<std::int16_t>((end - start - (isLast ? 0 : 1)) * kTenths);
            column = end;
        } else {
            field.layout.head.column = static_cast<std::int16_t>(width - scrollColumns - 1);
        }
        Issue(FunctionCode::SetFieldDef, field);
    }
    group.layout.width = static_cast<std::int16_t>((width - 1 - group.layout.column) * kTenths);
    Issue(FunctionCode::SetRepeatGroupDef, group);
}

void SetPickerRows(std::int16_t rows) {
    RepeatGroupBlock group(1);
    if (Call(FunctionCode::GetRepeatGroupDef, group) != Result::Ok) return;
    group.layout.rows = rows;
    Issue(FunctionCode::SetRepeatGroupDef, group);
}

Name WindowSwitchedTo() {
    WindowBlock window;
    Issue(FunctionCode::GetWindowDef, window);
    return window.definition.name;
}

void ClosePickerWindow(EventBlock& events, const Name& panel) {
    const bool switched = events.record.key == runtime::event::kWindowSwitched;
    const Name wentTo = switched ? WindowSwitchedTo() : names::kPropertyWindow;
    IssueWithName(FunctionCode::SelectWindow, panel);
    Issue(FunctionCode::CloseWindow);
    if (switched) {
        IssueWithName(FunctionCode::SelectWindow, wentTo);
        return;
    }
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    events.control.panelName = names::kPropertyWindow;
}

void ConversePicker(EventBlock& events, const Name& panel, runtime::FieldId startField) {
    events.control.panelName = panel;
    events.record.next.id = startField;
    events.control.switchReporting = runtime::SwitchReporting::On;
    Issue(FunctionCode::GetInput, events);
}

}  // namespace editor
