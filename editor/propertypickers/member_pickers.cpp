// The pickers of the panel's menu and toolbar: "$propfnt" lists the menus, or the toolbars, of the user's
// panel file, and its pop-up menu makes, edits or deletes them. What is chosen is carried out at once, and
// one undo takes all of it back.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/commands/panel_file.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/menus/menu_editor.h"
#include "editor/properties/property_list.h"
#include "editor/properties/property_window.h"
#include "editor/propertypickers/picker_frame.h"
#include "editor/propertypickers/picker_menu.h"
#include "editor/propertypickers/picker_values.h"
#include "editor/propertypickers/property_pickers.h"
#include "editor/toolbar/toolbar.h"
#include "editor/tree/panel_contents.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/store/panel_files.h"

namespace editor {
namespace {

namespace key = runtime::key;
namespace event = runtime::event;

inline const Name kEntryListPanel{"$propfnt"};
constexpr runtime::FieldId kFirstField = 1;
constexpr std::size_t kMostEntries = 200;
constexpr std::string_view kToolbarStem = "$tbar";
/// The two rows that every list begins with, from 1: none, and a new one.
constexpr std::size_t kNoneRow = 1;
constexpr std::size_t kNewRow = 2;

enum class MemberKind { Menu, Toolbar };

const Name& WorkName(MemberKind kind) {
    return kind == MemberKind::Toolbar ? names::kWorkToolbar : names::kFirstMenu;
}

/// The rows of the list, each with the name that the panel takes when it is chosen (blank for none).
struct MemberList {
    std::vector<std::string> shown;
    std::vector<Name> names;

    void add(std::string_view text, const Name& name) {
        if (shown.size() == kMostEntries) return;
        shown.emplace_back(text);
        names.push_back(name);
    }

    /// The row of the name, from 1; the first when it is not listed.
    std::size_t rowOf(const Name& name) const {
        if (name.isBlank()) return kNoneRow;
        // "New ..." is not the present one, though it gives the same name.
        const auto found = std::find(names.begin() + kNewRow, names.end(), name);
        return found == names.end() ? kNoneRow : static_cast<std::size_t>(found - names.begin()) + 1;
    }
};

/// The members of the user's panel file that are menus (no panel, no toolbar), or toolbars.
std::vector<Name> MembersOfUserFile(MemberKind kind) {
    std::vector<Name> members;
    if (OpenPanelFileForWrite() != FileOpening::Open) {
        ReopenEditorPanelFile();
        return members;
    }
    runtime::Name name(std::string_view("\0", 1));
    while (members.size() < kMostEntries) {
        const std::optional<runtime::Name> next = runtime::NextMemberName(name);
        if (!next) break;
        name = *next;
        const bool isToolbar = name.whole().starts_with(kToolbarStem);
        if (kind == MemberKind::Toolbar) {
            if (isToolbar) members.push_back(name);
            continue;
        }
        if (isToolbar) continue;
        const std::optional<common::ByteBuffer> data = runtime::LoadMember(name);
        if (data && !DescriptionOf(*data)) members.push_back(name);
    }
    ReopenEditorPanelFile();
    return members;
}

MemberList ListMembers(const Name& present, MemberKind kind) {
    const bool toolbars = kind == MemberKind::Toolbar;
    const Name& work = WorkName(kind);
    MemberList list;
    list.add(toolbars ? "No toolbar" : "No menu", Name(""));
    list.add(toolbars ? "New toolbar" : "New menu", work);
    if (present == work) list.add(work.trimmed(), work);
    for (const Name& member : MembersOfUserFile(kind)) {
        if (member != work) list.add(member.trimmed(), member);
    }
    return list;
}

Name PresentName(std::size_t row) {
    const auto& cell = ShownProperties().values->rows[row].value;
    return Name(common::Trimmed(std::string_view(cell.data(), cell.size())));
}

BoxAnswer ConfirmMemberDelete() {
    return EditorMessageBox("Are you sure?  This action may effect other panels!", "Delete",
                            {.icon = BoxIcon::Question, .buttons = BoxButtons::NoYes});
}

/// False, with a message, when the user's file has no such member or cannot be written.
bool DeleteUserMember(const Name& name) {
    const bool deleted = OpenPanelFileForWrite() == FileOpening::Open &&
                         CallWithName(FunctionCode::DeleteMember, name) == Result::Ok;
    ReopenEditorPanelFile();
    if (!deleted)
        EditorMessageBox("It could not be deleted from the panel file", "Delete",
                         {.icon = BoxIcon::Exclamation});
    return deleted;
}

/// Runs the menu editor from the list, the work window active meanwhile, and makes the list active again.
/// Answers the editor's last key.
std::int16_t EditMenuFromPicker(EventBlock& events, MenuStart start) {
    ActivateWorkWindow();
    const std::int16_t pressed = EditPanelMenu(start);
    IssueWithName(FunctionCode::ActivateWindow, kEntryListPanel);
    events.control.panelName = kEntryListPanel;
    return pressed;
}

/// The menus or toolbars in "$propfnt", and what its pop-up menu has done to them.
class MemberPicker {
public:
    MemberPicker(EventBlock& events, std::size_t row, ShownRow place, MemberKind kind)
        : events_(events),
          kind_(kind),
          frame_(events, kEntryListPanel, place),
          present_(PresentName(row)),
          firstChoice_(present_) {
        FitPickerList(frame_.width(), frame_.cellWidth());
        fill();
        start_ = list_.rowOf(present_);
    }

    /// Converses the list until a row is chosen or the list is left. Answers the name that the panel is to
    /// take, when it is another than the first, or a new one.
    std::optional<Name> run() {
        for (;;) {
            events_.control.mouseReporting = runtime::MouseReporting::RightButton;
            frame_.converse(kFirstField, static_cast<std::int16_t>(start_));
            events_.control.mouseReporting = runtime::MouseReporting::Off;
            const runtime::KeyCode pressed = frame_.key();
            const std::optional<std::size_t> row = rowAt(frame_.endedOccurrence());
            if (row) start_ = *row;
            if (pressed == event::kRightClick || pressed == key::kF2) {
                if (answerMenu() == Turn::End) break;
                continue;
            }
            if ((pressed != key::kEnter && pressed != event::kSelectionChanged) || !row) break;
            // Another menu edited and left with Esc is not taken: the list goes on.
            if (kind_ == MemberKind::Menu && *row >= kNewRow && !editChosenMenu(*row)) continue;
            chosen_ = *row;
            break;
        }
        frame_.close();
        if (!chosen_) return std::nullopt;
        const Name& name = list_.names[*chosen_ - 1];
        if (*chosen_ != kNewRow && firstChoice_ && name == *firstChoice_) return std::nullopt;
        return name;
    }

private:
    enum class Turn { GoOn, End };

    void fill() {
        list_ = ListMembers(present_, kind_);
        for (auto& each : rows_) each.fill(' ');
        for (std::size_t index = 0; index < list_.shown.size(); ++index)
            common::CopyPadded(rows_[index], list_.shown[index]);
        RegisterPickerValues(rows_);
        SetPickerRows(static_cast<std::int16_t>(list_.shown.size()));
    }

    std::optional<std::size_t> rowAt(std::int16_t occurrence) const {
        if (occurrence < 1 || static_cast<std::size_t>(occurrence) > list_.names.size()) return std::nullopt;
        return static_cast<std::size_t>(occurrence);
    }

    /// Menus: only the present one is edited, and any but the new one deleted. Toolbars are only deleted.
    std::uint8_t greyedItems(std::size_t row) const {
        const bool fixed = row == kNoneRow || row == kNewRow;
        const Name& name = list_.names[row - 1];
        std::uint8_t greyed = GreyBit(PickerMenuItem::Preview);
        if (fixed || name == WorkName(kind_)) greyed |= GreyBit(PickerMenuItem::Delete);
        if (fixed || kind_ == MemberKind::Toolbar || name != present_)
            greyed |= GreyBit(PickerMenuItem::Edit);
        return greyed;
    }

    /// Pops the menu up for the row under the cursor and does what it asks.
    Turn answerMenu() {
        const std::size_t row = start_;
        const std::uint8_t greyed = greyedItems(row);
        const PickerMenuItem item = ShowPickerMenu(events_, greyed);
        if (events_.record.key == event::kWindowSwitched) return Turn::End;
        if (item == PickerMenuItem::None || (greyed & GreyBit(item)) != 0) return Turn::GoOn;
        switch (item) {
            case PickerMenuItem::New:
                if (kind_ == MemberKind::Toolbar) {
                    chosen_ = kNewRow;
                    return Turn::End;
                }
                editMenu(MenuStart::New);
                break;
            case PickerMenuItem::Edit: editMenu(MenuStart::Present); break;
            case PickerMenuItem::Delete:
                if (ConfirmMemberDelete() == BoxAnswer::Yes && DeleteUserMember(list_.names[row - 1]))
                    start_ = kNoneRow;
                backToList();
                break;
            default: break;
        }
        return Turn::GoOn;
    }

    /// The menu editor on the menu of the row: a new one, the panel's own, or another loaded from the file.
    /// False when another was left with Esc: the panel's own menu is back.
    bool editChosenMenu(std::size_t row) {
        if (row == kNewRow) {
            editMenu(MenuStart::New);
            return true;
        }
        const Name& name = list_.names[row - 1];
        if (name == present_) {
            editMenu(MenuStart::Present);
            return true;
        }
        TakeProvisionalSnapshot();
        const auto before = std::make_unique<DesignedMenu>(PanelMenu());
        LoadMenuIntoBlock(name);
        if (editMenu(MenuStart::Present) == key::kEnter) return true;
        PanelMenu() = *before;
        WithdrawProvisionalSnapshot();
        return false;
    }

    /// A menu rebuilt with Enter counts as a change whatever row is chosen then.
    std::int16_t editMenu(MenuStart start) {
        const std::int16_t pressed = EditMenuFromPicker(events_, start);
        if (pressed == key::kEnter) firstChoice_.reset();
        // The panel has the new menu now, which the list shows as its own.
        if (start == MenuStart::New) present_ = names::kFirstMenu;
        backToList();
        if (start == MenuStart::New) start_ = list_.rowOf(present_);
        return pressed;
    }

    /// After a dialog or a box over it, the list is current again and shows the file as it is now.
    void backToList() {
        IssueWithName(FunctionCode::SelectWindow, kEntryListPanel);
        events_.control.panelName = kEntryListPanel;
        fill();
    }

    EventBlock& events_;
    MemberKind kind_;
    PickerFrame frame_;
    /// The panel's menu or toolbar as it is now.
    Name present_;
    std::optional<Name> firstChoice_;
    MemberList list_;
    std::size_t start_ = kNoneRow;
    std::optional<std::size_t> chosen_;
    static inline EntryListValues rows_{};
};

/// The row takes the name and is applied at once, within the picker's undo step; nothing is left for the
/// properties window to apply.
void ApplyChosenMember(EventBlock& events, std::size_t row, const Name& name) {
    SetChangedValue(events, row, name.trimmed());
    ApplyPropertyRow(row, {});
    events.control.modified = runtime::YesNo::Default;
    IssueWithName(FunctionCode::SelectWindow, names::kPropertyWindow);
    events.control.panelName = names::kPropertyWindow;
}

}  // namespace

void PickPanelMenu(EventBlock& events, std::size_t row, ShownRow place) {
    const UndoStep oneStep;
    MemberPicker picker(events, row, place, MemberKind::Menu);
    if (const std::optional<Name> chosen = picker.run()) ApplyChosenMember(events, row, *chosen);
}

void PickPanelToolbar(EventBlock& events, std::size_t row, ShownRow place) {
    const UndoStep oneStep;
    MemberPicker picker(events, row, place, MemberKind::Toolbar);
    if (const std::optional<Name> chosen = picker.run()) {
        // The toolbar is changed at once, so that the panel is saved with the one chosen.
        ChangeToolbar(*chosen);
        ApplyChosenMember(events, row, *chosen);
    }
}

}  // namespace editor
