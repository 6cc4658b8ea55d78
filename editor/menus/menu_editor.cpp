#include "editor/menus/menu_editor.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/member_numbers.h"
#include "editor/commands/panel_file.h"
#include "editor/commands/work_panel.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/menus/menu_lines.h"
#include "editor/properties/property_list.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/store/panel_files.h"

namespace editor {
namespace {

namespace key = runtime::key;

const Name kMenuDialog{"$menupan"};
constexpr runtime::FieldId kLineTextField = 1;
constexpr std::string_view kMenuStem = "$menu";
constexpr runtime::KeyCode kInsertLine = 316, kDeleteLine = 317, kCaptureKey = 318, kToggleMark = 319;
/// The column of an item's key.
constexpr runtime::FieldId kLineKeyField = 3;
/// A key code as the key column shows it.
constexpr int kLargestKeyShown = 999;

DesignedMenu designedMenu;

/// F4 in the key column: the next key that the user presses is the one that the item sends. Esc leaves
/// the key as it was.
template <typename Dialog>
void CaptureItemKey(Dialog& dialog, MenuEditorValues& values, std::size_t line) {
    if (line >= values.lines.size()) return;
    MenuLine& item = values.lines[line];
    const auto kept = item.key;
    if (std::ranges::all_of(item.key, [](char each) { return each == ' '; })) PutDigits(item.key, 0);
    common::Store(common::BytesOf(dialog.values), 0, values);
    dialog.record.next = {.id = kLineKeyField, .occurrence = static_cast<std::int16_t>(line + 1)};
    dialog.control.wait = runtime::WaitMode::NoInput;
    Issue(FunctionCode::ConversePanel, dialog);

    EventBlock wait;
    wait.control.panelName = kMenuDialog;
    wait.record.next = {.id = kLineKeyField, .occurrence = static_cast<std::int16_t>(line + 1)};
    wait.control.wait = runtime::WaitMode::EveryKeyReturns;
    IssueWithName(FunctionCode::SelectWindow, kMenuDialog);
    Issue(FunctionCode::GetInput, wait);
    const runtime::KeyCode pressed =
        wait.record.key == runtime::event::kRawKey ? wait.record.eventValue : wait.record.key;
    if (pressed > 0 && pressed <= kLargestKeyShown && pressed != key::kEscape) {
        PutDigits(item.key, pressed);
    } else {
        item.key = kept;
    }
    if (DigitsOf(item.key) == 0) std::ranges::fill(item.key, ' ');
    dialog.control.wait = runtime::WaitMode::ForInput;
    dialog.record.next = {.id = kLineKeyField, .occurrence = static_cast<std::int16_t>(line + 1)};
}

/// Takes the undo snapshot before the menu is changed when `snapshotFirst`; a menu left with Esc is not.
std::int16_t RunMenuEditor(bool snapshotFirst) {
    MenuBlock& block = designedMenu.block;
    if (!designedMenu.isWhole ||
        block.numbers.itemCount > static_cast<std::int16_t>(MenuEditorValues::kLines)) {
        EditorMessageBox("The menu has more items than the menu editor can show", "Menu",
                         {.icon = BoxIcon::Stop});
        return key::kEscape;
    }
    RedisplayWorkPanel();
    auto dialog = std::make_unique<DialogBlock<sizeof(MenuEditorValues)>>(kMenuDialog);
    auto values = std::make_unique<MenuEditorValues>();
    std::ranges::fill(common::AsChars(common::BytesOf(*values)), ' ');
    FillLines(block, *values);
    if (block.numbers.itemCount == 0) {
        common::CopyPadded(values->lines[0].text, "~File");
        PutDigits(values->lines[0].id, 1);
        common::CopyPadded(values->lines[1].text, "=~Open");
        PutDigits(values->lines[1].id, 21);
    }
    runtime::KeyCode pressed = 0;
    for (;;) {
        common::Store(common::BytesOf(dialog->values), 0, *values);
        Issue(FunctionCode::ConversePanel, *dialog);
        dialog->options.open = runtime::OpenOption::None;
        *values = common::Load<MenuEditorValues>(common::BytesOf(dialog->values));
        pressed = dialog->record.key;
        const int occurrence = dialog->record.ended.occurrence;
        const std::size_t line = static_cast<std::size_t>(std::max(occurrence - 1, 0));
        // Outside the list, as on the OK and Cancel buttons, the user is on no line; a key pressed on a
        // button leaves the field that ended before it as it was, but input would go on there.
        const bool onLine = occurrence > 0 && dialog->record.next.occurrence > 0;
        if (pressed == key::kEscape) break;
        if (pressed == key::kEnter) {
            // Enter outside the list, as on the OK button, finishes; within it, it goes on to the next line.
            if (dialog->record.next.occurrence == 0 || occurrence == 0) {
                if (snapshotFirst) TakeUndoSnapshot();
                RebuildMenu(block, *values);
                break;
            }
            if (line + 1 < MenuEditorValues::kLines)
                dialog->record.next = {.id = kLineTextField,
                                       .occurrence = static_cast<std::int16_t>(line + 2)};
            continue;
        }
        if (!onLine) continue;
        if (pressed == kInsertLine) InsertLine(*values, line);
        if (pressed == kDeleteLine) DeleteLine(*values, line);
        if (pressed == kCaptureKey && dialog->record.ended.id == kLineKeyField)
            CaptureItemKey(*dialog, *values, line);
        if (pressed == kToggleMark && line < values->lines.size()) {
            char& mark = values->lines[line].mark;
            mark = mark == kCancelMark ? ' ' : kCancelMark;
        }
    }
    IssueWithName(FunctionCode::SelectWindow, kMenuDialog);
    Issue(FunctionCode::CloseWindow);
    return pressed;
}

}  // namespace

DesignedMenu& PanelMenu() {
    return designedMenu;
}

void NewMenuBlock() {
    designedMenu.hasMenu = true;
    designedMenu.isWhole = true;
    designedMenu.block = MenuBlock();
    designedMenu.block.letters.name = names::kFirstMenu;
}

std::int16_t EditPanelMenu(MenuStart start) {
    EditorState& editor = Editor();
    // A new menu changes the panel at once, which then names it; the copy for undo is of the panel before.
    const bool isNew = !designedMenu.hasMenu || start == MenuStart::New;
    if (isNew) {
        TakeUndoSnapshot();
        NewMenuBlock();
        FetchPanelDefinition();
        editor.panel.properties.menuName = names::kFirstMenu;
        // A panel shows a menu bar only when its header says so.
        editor.panel.geometry.menuRows = -1;
        SelectWorkWindow();
        Issue(FunctionCode::SetPanelDef, editor.panel);
        // The panel's properties name its menu now.
        if (editor.currentObject == kPanelObject) RefreshPropertyList();
    }
    const std::int16_t pressed = RunMenuEditor(!isNew);
    if (pressed == key::kEnter) editor.modified = true;
    ActivateWorkWindow();
    editor.events.record.cursorRow = 0;
    editor.events.record.cursorColumn = 0;
    return pressed;
}

void LoadMenuIntoBlock(const Name& name) {
    NewMenuBlock();
    WindowBlock scratch;
    scratch.state = {.width = 80, .height = 25};
    scratch.definition.name = names::kScratchWindow;
    scratch.definition.show = runtime::ShowMode::Hidden;
    Issue(FunctionCode::OpenWindow, scratch);
    const bool opened = OpenPanelFileForWrite() == FileOpening::Open;
    IssueWithName(FunctionCode::SelectWindow, names::kScratchWindow);
    if (opened && CallWithName(FunctionCode::LoadWindowMenu, name) == Result::Ok) {
        MenuBlock& block = designedMenu.block;
        block = MenuBlock();
        // The whole of its items, in the parts that the stored menu has.
        block.header.items = static_cast<std::uint16_t>(block.items.size());
        block.header.item.numbers = block.header.item.letters = 0;
        if (Call(FunctionCode::GetMenuDef, block) != Result::Ok) NewMenuBlock();
    }
    ReopenEditorPanelFile();
    IssueWithName(FunctionCode::SelectWindow, names::kScratchWindow);
    Issue(FunctionCode::CloseWindow);
    // The items that the block could not take are not there, and the menu is not whole without them.
    MenuBlock& block = designedMenu.block;
    const std::size_t held = block.itemLength() == 0 ? 0 : block.header.items / block.itemLength();
    const bool isCut =
        block.numbers.itemCount > 0 && static_cast<std::size_t>(block.numbers.itemCount) > held;
    designedMenu.isWhole = !isCut;
    if (block.numbers.itemCount < 0 || isCut)
        block.numbers.itemCount = static_cast<std::int16_t>(std::min<std::size_t>(held, INT16_MAX));
    SelectWorkWindow();
}

void ChangePanelMenu(const Name& name) {
    if (static_cast<unsigned char>(name.whole().front()) <= ' ') {
        designedMenu.hasMenu = false;
        return;
    }
    if (name != names::kFirstMenu) {
        if (designedMenu.hasMenu && designedMenu.block.letters.name == name) return;
        LoadMenuIntoBlock(name);
        return;
    }
    if (!designedMenu.hasMenu || designedMenu.block.letters.name != names::kFirstMenu) NewMenuBlock();
}

bool SavePanelMenu(bool renumber) {
    EditorState& editor = Editor();
    // A menu that the block holds only in part stays in the file as it is, under its own name.
    if (!designedMenu.hasMenu || !designedMenu.isWhole) return true;
    if (OpenPanelFileForWrite() != FileOpening::Open) return false;
    MenuBlock& block = designedMenu.block;
    const Name before = block.letters.name;
    Name name = before;
    if (name == names::kFirstMenu || renumber) {
        const std::optional<Name> free = FreeMemberName(kMenuStem, name);
        if (!free) {
            ReopenEditorPanelFile();
            EditorMessageBox("The file has no free menu number left", "Save panel", {.icon = BoxIcon::Stop});
            return false;
        }
        name = *free;
        block.letters.name = name;
    }
    WindowBlock scratch;
    scratch.state = {.width = 80, .height = 25};
    scratch.definition.name = names::kScratchWindow;
    scratch.definition.show = runtime::ShowMode::Hidden;
    Issue(FunctionCode::OpenWindow, scratch);
    const bool written = Call(FunctionCode::SetMenuDef, block) == Result::Ok &&
                         OpenPanelFileForWrite() == FileOpening::Open &&
                         Call(FunctionCode::WriteMenu) == Result::Ok;
    IssueWithName(FunctionCode::SelectWindow, names::kScratchWindow);
    Issue(FunctionCode::CloseWindow);
    ReopenEditorPanelFile();
    if (!written) {
        block.letters.name = before;
        SelectWorkWindow();
        return false;
    }

    FetchPanelDefinition();
    editor.panel.properties.menuName = name;
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, editor.panel);
    return true;
}

}  // namespace editor
