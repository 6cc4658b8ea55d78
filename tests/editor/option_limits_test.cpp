// What the option dialogs must not do: spend the undo level or mark the work as changed when they store
// nothing, act with F2 and F3 on a key while a button has the focus, or take a number beyond what its
// attribute holds.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/records/cell.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"

namespace editor {
namespace {

constexpr POINT kWithinTheDesignArea{300, 300};
constexpr char kExitQuestion[] = "Exit current panel";

using StoredField = StoredFieldRecord<3000>;
using StoredHeader = StoredHeaderRecord<3000>;

/// Field ID of PANEL as saved in FILE.
StoredField ReadField(const std::string& file, const Name& panel, runtime::FieldId id) {
    ShippedRuntime reader("kv3local");
    LoadStoredPanel(reader, file, panel);
    StoredField field;
    field.layout.head.id = id;
    EXPECT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    return field;
}

StoredHeader ReadHeader(const std::string& file, const Name& panel) {
    ShippedRuntime reader("kv3local");
    LoadStoredPanel(reader, file, panel);
    StoredHeader header;
    header.properties.name = panel;
    EXPECT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
    return header;
}

/// The text of a button without its mnemonic mark.
std::string ButtonText(HWND button) {
    std::string text = support::TextOf(button);
    std::erase(text, '&');
    return text;
}

struct GroupChange;

/// One of the panels of options.pan, opened and left by the user.
class OptionLimits : public EditorSession {
protected:
    OptionLimits() {
        ShipEditorPanels();
        CopyBuiltPanelFile("tests/designs/option_designs.pan", "options.pan");
        call.setFile("options.pan");
        call.name.panel = Name("OPTIONS");
    }

    /// Runs the editor on the panel while the user acts, then saves it and closes the editor.
    void edit(const std::function<void()>& actions) {
        run(call, [&] {
            main = waitForMainWindow("PLD - options.pan");
            actions();
            SaveAndClose(user, main);
        });
    }

    POINT cellPoint(int row, int column) const {
        return surfacePoint(column * kCellWidth + kCellWidth / 2, row * kCellHeight + kCellHeight / 2);
    }

    /// A pixel of the design surface, on the screen.
    POINT surfacePoint(int x, int y) const {
        POINT point{x, y};
        POINT area = kWithinTheDesignArea;
        ::ClientToScreen(main, &area);
        ::ClientToScreen(::WindowFromPoint(area), &point);
        return point;
    }

    void clickCell(int row, int column) { user.click(cellPoint(row, column)); }

    /// Opens the dialog from the main menu.
    HWND openDialog(char menu, char item, const std::string& title) {
        ChooseMenu(user, menu, item);
        HWND dialog = nullptr;
        support::Require(support::WaitUntil([&] { return (dialog = WindowTitled(title)) != nullptr; }),
                         "see the dialog " + title);
        return dialog;
    }

    void awaitClosed(const std::string& title) {
        support::Require(support::WaitUntil([&] { return WindowTitled(title) == nullptr; }),
                         "see the dialog " + title + " close");
    }

    /// Opens the dialog and leaves it at once with the key.
    void leaveDialog(char menu, char item, const std::string& title, int key) {
        SCOPED_TRACE(title);
        static_cast<void>(openDialog(menu, item, title));
        user.press({key});
        awaitClosed(title);
    }

    /// Tabs (forwards or, with VK_SHIFT, backwards) until the focus is on the button.
    void tabToButton(const std::string& text, bool backwards = false) {
        for (int step = 0; step < 40 && ButtonText(user.focus()) != text; ++step) {
            if (backwards)
                user.press({VK_SHIFT, VK_TAB});
            else
                user.press({VK_TAB});
        }
        support::Require(ButtonText(user.focus()) == text, "see the focus on the button " + text);
    }

    /// Closes the editor as the user does, and answers whether it asked to save the work first.
    bool closeAsksToSave() {
        user.clickCloseBox(main);
        support::Require(support::WaitUntil([&] {
                             return user.hasProgramReturned() || WindowTitled(kExitQuestion) != nullptr;
                         }),
                         "see the editor end or ask");
        if (user.hasProgramReturned()) return false;
        user.answerMessageBox(kExitQuestion, IDNO);
        return true;
    }

    /// Makes a change that the editor must refuse, and finds it refused.
    void expectRefused(const GroupChange& change);

    EditorCall call;
    HWND main = nullptr;
};

/// An option dialog on an object of OPTIONS, or on the panel (no cell).
struct LeftDialog {
    int row;
    int column;
    char menu;
    char item;
    const char* title;
};

constexpr LeftDialog kDialogs[] = {
    {1, 13, 'O', 'd', "Display options"},
    {1, 13, 'O', 'i', "Input options"},
    {1, 13, 'O', 'a', "Data options"},
    {1, 13, 'O', 's', "Support options"},
    {1, 3, 'O', 'd', "Display options"},
    {3, 12, 'O', 'g', "Group options"},
    {8, 20, 'O', 'r', "Repeat group options"},
    {-1, -1, 'P', 'a', "Appearance"},
    {-1, -1, 'P', 's', "Sizing"},
    {-1, -1, 'P', 'i', "Panel input options"},
    {-1, -1, 'P', 'n', "Numeric options"},
    {-1, -1, 'P', 'u', "Cursor control"},
    {-1, -1, 'P', 'k', "Cursor keys"},
    {-1, -1, 'P', 'o', "Control keys"},
    {-1, -1, 'P', 't', "Text options"},
    {-1, -1, 'P', 'p', "Support"},
    {-1, -1, 'P', 'd', "Panel data"},
};

TEST_F(OptionLimits, LeftWithEscOrAcceptedAsShownNoDialogMarksTheWorkAsChanged) {
    bool asked = true;
    run(call, [&] {
        main = waitForMainWindow("PLD - options.pan");
        for (const LeftDialog& dialog : kDialogs) {
            if (dialog.row >= 0) clickCell(dialog.row, dialog.column);
            for (const int key : {VK_ESCAPE, VK_RETURN})
                leaveDialog(dialog.menu, dialog.item, dialog.title, key);
        }
        asked = closeAsksToSave();
    });
    EXPECT_FALSE(asked);

    call.name.panel = Name("TOOLED");
    run(call, [&] {
        main = waitForMainWindow("PLD - options.pan");
        for (const int key : {VK_ESCAPE, VK_RETURN}) leaveDialog('T', 'o', "Toolbar options", key);
        asked = closeAsksToSave();
    });
    EXPECT_FALSE(asked) << "the toolbar options";
}

TEST_F(OptionLimits, LeftWithEscOrAcceptedAsShownADialogLeavesTheChangeBeforeItToBeUndone) {
    const LeftDialog kLeft[] = {
        // The field where it was dragged to.
        {6, 27, 'O', 'd', "Display options"}, {3, 12, 'O', 'g', "Group options"},
        {-1, -1, 'P', 's', "Sizing"},         {-1, -1, 'P', 'a', "Appearance"},
        {-1, -1, 'P', 'o', "Control keys"},
    };
    const StoredField before = ReadField("options.pan", Name("OPTIONS"), 5);
    for (const LeftDialog& dialog : kLeft) {
        for (const int key : {VK_ESCAPE, VK_RETURN}) {
            SCOPED_TRACE(std::string(dialog.title) + (key == VK_ESCAPE ? ", Esc" : ", Enter"));
            CopyBuiltPanelFile("tests/designs/option_designs.pan", "options.pan");
            edit([&] {
                // The field AMOUNT is picked and dragged five rows down, then the dialog is left.
                user.doubleClick(cellPoint(1, 13));
                user.drag(cellPoint(1, 13), cellPoint(6, 26));
                user.waitUntilIdle();
                if (dialog.row >= 0) clickCell(dialog.row, dialog.column);
                leaveDialog(dialog.menu, dialog.item, dialog.title, key);
                ChooseMenu(user, 'E', 'u');
            });
            const StoredField after = ReadField("options.pan", Name("OPTIONS"), 5);
            EXPECT_EQ(after.layout.head.row, before.layout.head.row) << "the drag is taken back";
            EXPECT_EQ(after.layout.head.column, before.layout.head.column);
        }
    }
}

/// F2 pressed on the dialog's OK button after a key was taken in the dialog's first field with F2, and the
/// focus went from there backwards to the buttons.
struct KeyOnButton {
    char menu;
    char item;
    const char* title;
    /// The key taken in the field, and the one pressed after F2 on the button.
    int taken;
    int afterwards;
};

runtime::KeyCode CodeOf(int virtualKey) {
    return static_cast<runtime::KeyCode>(runtime::key::kF1 + virtualKey - VK_F1);
}

TEST_F(OptionLimits, F2OnAButtonTakesNoKeyIntoTheFieldLeftForIt) {
    const KeyOnButton kCases[] = {
        {'O', 's', "Support options", VK_F5, VK_F6},
        {'P', 'p', "Support", VK_F7, VK_F8},
        // The first field is the cursor key "Left".
        {'P', 'k', "Cursor keys", VK_F9, VK_F4},
    };
    edit([&] {
        clickCell(1, 13);
        for (const KeyOnButton& each : kCases) {
            SCOPED_TRACE(each.title);
            static_cast<void>(openDialog(each.menu, each.item, each.title));
            user.press({VK_F2});
            user.press({each.taken});
            tabToButton("OK", true);
            user.press({VK_F2});
            user.press({each.afterwards});
            user.press({VK_RETURN});
            awaitClosed(each.title);
        }
    });
    EXPECT_EQ(ReadField("options.pan", Name("OPTIONS"), 5).layout.helpKey, CodeOf(VK_F5));
    const StoredHeader header = ReadHeader("options.pan", Name("OPTIONS"));
    EXPECT_EQ(header.geometry.helpKey, CodeOf(VK_F7));
    const std::string cursorKeys = header.text(runtime::PanelText::CursorKeys);
    ASSERT_GE(cursorKeys.size(), sizeof(runtime::KeyCode));
    EXPECT_EQ(common::Load<runtime::KeyCode>(common::AsBytes(cursorKeys)), CodeOf(VK_F9));
}

TEST_F(OptionLimits, F2AndF3OnAButtonOfTheControlKeysChangeNoKey) {
    const std::string before =
        ReadHeader("options.pan", Name("OPTIONS")).text(runtime::PanelText::ControlKeys);
    edit([&] {
        static_cast<void>(openDialog('P', 'o', "Control keys"));
        tabToButton("OK", true);
        user.press({VK_F3});
        user.press({VK_F2});
        user.press({VK_F7});
        user.waitUntilIdle();
        support::SaveScreenshot(WindowTitled("Control keys"), "keys-on-a-button.bmp");
        user.press({VK_RETURN});
        awaitClosed("Control keys");
    });
    EXPECT_EQ(ReadHeader("options.pan", Name("OPTIONS")).text(runtime::PanelText::ControlKeys), before);
}

/// A number typed into an answer of the field AMOUNT, reached by tabbing from the first field after the
/// keys before.
struct TypedNumber {
    const char* title;
    char item;
    /// Pressed before the number is typed: ticks and tabs.
    std::vector<int> keys;
    const char* typed;
    /// Whether the editor refuses it; then nothing is stored.
    bool refused;
    std::function<int(const runtime::FieldLayout&)> stored;
    int expected;
};

TEST_F(OptionLimits, ANumberIsTakenWithinItsAttributesRangeAndRefusedBeyondIt) {
    const auto width = [](const runtime::FieldLayout& field) { return field.width; };
    const auto offset = [](const runtime::FieldLayout& field) { return int{field.head.programOffset}; };
    const auto length = [](const runtime::FieldLayout& field) { return field.programLength; };
    const auto helpKey = [](const runtime::FieldLayout& field) { return field.helpKey; };
    const StoredField before = ReadField("options.pan", Name("OPTIONS"), 5);
    const std::vector<TypedNumber> kCases = {
        {"Display options", 'd', {VK_TAB, VK_TAB, VK_TAB, VK_TAB}, "-0010", true, width, before.layout.width},
        // An offset in the program's area reaches past a signed word.
        {"Data options", 'a', {VK_SPACE, VK_TAB}, "40000", false, offset, 40000},
        {"Data options", 'a', {VK_TAB, VK_SPACE, VK_TAB}, "-05", true, length, before.layout.programLength},
        {"Support options", 's', {}, "-01", true, helpKey, before.layout.helpKey},
    };
    for (const TypedNumber& each : kCases) {
        SCOPED_TRACE(std::string(each.title) + " " + each.typed);
        CopyBuiltPanelFile("tests/designs/option_designs.pan", "options.pan");
        std::string told;
        edit([&] {
            clickCell(1, 13);
            static_cast<void>(openDialog('O', each.item, each.title));
            for (const int key : each.keys) user.press({key});
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(each.typed);
            user.press({VK_RETURN});
            awaitClosed(each.title);
            if (each.refused) told = user.answerMessageBox("Field options");
        });
        EXPECT_EQ(told, each.refused ? "The value does not fit the object" : "");
        EXPECT_EQ(each.stored(ReadField("options.pan", Name("OPTIONS"), 5).layout), each.expected);
    }
}

TEST_F(OptionLimits, ALetterErasedIsNoLetter) {
    // Justify, from the first field on: first given a letter, then erased.
    for (const char* typed : {"r", " "}) {
        edit([&] {
            clickCell(1, 13);
            static_cast<void>(openDialog('O', 'd', "Display options"));
            for (int field = 0; field < 3; ++field) user.press({VK_TAB});
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            if (*typed == ' ')
                user.press({VK_DELETE});
            else
                user.type(typed);
            user.press({VK_RETURN});
            awaitClosed("Display options");
        });
        const runtime::FieldAttributes stored = ReadField("options.pan", Name("OPTIONS"), 5).attributes;
        EXPECT_EQ(static_cast<int>(stored.justify), *typed == ' ' ? 0 : 'r') << "typed '" << typed << "'";
    }
}

/// The header's text lengths and the texts of group or repeat group ID of PANEL as saved in FILE, with
/// room for more of them than the editor's blocks hold.
std::string StoredGroupTexts(const std::string& file, const Name& panel, FunctionCode get, std::int16_t id) {
    constexpr std::size_t kRoom = 1000;
    ShippedRuntime reader("kv3local");
    LoadStoredPanel(reader, file, panel);
    const auto textsOf = [&](auto block) {
        block.clearTexts();
        block.layout.id = id;
        EXPECT_EQ(reader.call(get, &block), 0);
        const std::span<const std::uint16_t> lengths = block.textLengths();
        return std::string(reinterpret_cast<const char*>(lengths.data()), lengths.size_bytes()) +
               std::string(block.texts.data(), block.texts.size());
    };
    if (get == FunctionCode::GetGroupDef)
        return textsOf(DefinitionBlock<6, runtime::GroupLayout, runtime::GroupAttributes, kRoom>{});
    return textsOf(DefinitionBlock<5, runtime::RepeatLayout, runtime::RepeatAttributes, kRoom>{});
}

/// A group or repeat group of LONGER whose texts its block holds only in part, its first answer changed.
struct PartlyHeld {
    int row;
    int column;
    char item;
    const char* title;
    const char* typed;
    const char* told;
    FunctionCode get;
    std::int16_t id;
};

TEST_F(OptionLimits, AGroupThatItsBlockHoldsOnlyInPartIsNotStoredAgainFromIt) {
    call.name.panel = Name("LONGER");
    const PartlyHeld kCases[] = {
        {3, 30, 'g', "Group options", "RENAMED",
         "The group has more members or a longer title than the editor can change", FunctionCode::GetGroupDef,
         7},
        {8, 37, 'r', "Repeat group options", "019",
         "The repeat group has more members or first values than the editor can change",
         FunctionCode::GetRepeatGroupDef, 3},
    };
    for (const PartlyHeld& each : kCases) {
        SCOPED_TRACE(each.title);
        const std::string before = StoredGroupTexts("options.pan", call.name.panel, each.get, each.id);
        std::string told;
        edit([&] {
            clickCell(each.row, each.column);
            static_cast<void>(openDialog('O', each.item, each.title));
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(each.typed);
            user.press({VK_RETURN});
            // The box that says why bears the dialog's title.
            told = user.answerMessageBox(each.title);
            awaitClosed(each.title);
        });
        EXPECT_EQ(told, each.told);
        EXPECT_EQ(StoredGroupTexts("options.pan", call.name.panel, each.get, each.id), before);
    }
}

/// A change of a group or repeat group of options.pan that its block holds only in part, made by the user.
struct GroupChange {
    const char* what;
    const char* panel;
    std::function<void()> act;
    const char* title;
    /// The group, and its member that the change would move.
    std::int16_t group;
    runtime::FieldId member;
    FunctionCode get = FunctionCode::GetGroupDef;
    /// What the user does once the box is answered, if anything.
    std::function<void()> after = nullptr;
};

/// Makes the change, then closes the editor, saving whatever it changed, and finds the group's texts and
/// its member's place as they were, the work not marked as changed and the user told why.
void OptionLimits::expectRefused(const GroupChange& change) {
    SCOPED_TRACE(change.what);
    const bool isRepeat = change.get == FunctionCode::GetRepeatGroupDef;
    call.name.panel = Name(change.panel);
    const std::string before = StoredGroupTexts("options.pan", call.name.panel, change.get, change.group);
    const StoredField member = ReadField("options.pan", call.name.panel, change.member);
    std::string told;
    bool asked = true;
    run(call, [&] {
        main = waitForMainWindow("PLD - options.pan");
        change.act();
        told = user.answerMessageBox(change.title);
        if (change.after) change.after();
        // Whatever a fault changed is saved, to be seen.
        user.clickCloseBox(main);
        support::Require(support::WaitUntil([&] {
                             return user.hasProgramReturned() || WindowTitled(kExitQuestion) != nullptr;
                         }),
                         "see the editor end or ask");
        asked = !user.hasProgramReturned();
        if (asked) user.answerMessageBox(kExitQuestion, IDYES);
    });
    EXPECT_EQ(told, isRepeat ? "The repeat group has more members or first values than the editor can change"
                             : "The group has more members or a longer title than the editor can change");
    EXPECT_FALSE(asked) << "nothing changed, the work is not marked";
    EXPECT_EQ(StoredGroupTexts("options.pan", call.name.panel, change.get, change.group), before);
    const StoredField after = ReadField("options.pan", call.name.panel, change.member);
    EXPECT_EQ(runtime::CellOf(after.layout.head), runtime::CellOf(member.layout.head));
    EXPECT_EQ(isRepeat ? after.layout.repeatId : after.layout.groupId, change.group);
}

TEST_F(OptionLimits, AGroupThatItsBlockHoldsOnlyInPartIsNeitherMovedNorSizedNorCollectedAgain) {
    const auto showFrameAt = [&](int row, int column) {
        clickCell(row, column);
        user.doubleClick(cellPoint(row, column));
    };
    // The group LONGTITLE of LONGER covers rows 2 to 4 and columns 2 to 41; its one member ROAD begins at
    // 3,3. The group INNER of TABLED lies within a repeat group of rows 4 to 6 and columns 8 to 33. The
    // drags end on the left of the surface, away from the box that the editor then shows.
    const int bottomEdge = 5 * kCellHeight + 3, column10 = 10 * kCellWidth + kCellWidth / 2;
    // The box comes before the editor waits again.
    const auto chooseBeforeBox = [&](char menu, char item) {
        user.press({VK_MENU, menu});
        user.type(std::string(1, item));
    };
    const auto alignLeftEdges = [&] {
        static_cast<void>(openDialog('E', 'a', "Align"));
        user.click(WindowTitled("&Left edges"));
        user.press({VK_RETURN});
    };
    const GroupChange kCases[] = {
        {"moved with its member", "LONGER",
         [&] {
             showFrameAt(4, 12);
             user.drag(cellPoint(4, 12), cellPoint(3, 14));
         },
         "Group", 7, 8},
        {"made taller by its bottom edge", "LONGER",
         [&] {
             showFrameAt(4, 12);
             user.drag(surfacePoint(column10, bottomEdge),
                       surfacePoint(column10, bottomEdge + 2 * kCellHeight));
         },
         "Group", 7, 8},
        {"left by its member, which it would collect again", "LONGER",
         [&] {
             showFrameAt(3, 3);
             user.drag(cellPoint(3, 3), cellPoint(6, 3));
         },
         "Group", 7, 8},
        // F3 of its dialog goes on to size it.
        {"sized from its options", "LONGER",
         [&] {
             clickCell(3, 30);
             static_cast<void>(openDialog('O', 'g', "Group options"));
             user.press({VK_F3});
         },
         "Group options", 7, 8},
        // Through the clipboard file, which would take it from the block.
        {"moved in a selection", "LONGER",
         [&] {
             user.drag(cellPoint(1, 1), cellPoint(5, 12));
             user.drag(cellPoint(4, 8), cellPoint(5, 9));
         },
         "Clipboard", 7, 8},
        {"copied in a selection", "LONGER",
         [&] {
             user.drag(cellPoint(1, 1), cellPoint(5, 12));
             chooseBeforeBox('E', 'c');
         },
         "Clipboard", 7, 8},
        {"cut in a selection", "LONGER",
         [&] {
             user.drag(cellPoint(1, 1), cellPoint(5, 12));
             chooseBeforeBox('E', 't');
         },
         "Clipboard", 7, 8},
        // Aligned, the group and its members are put back from the clipboard file.
        {"aligned in a selection", "LONGER",
         [&] {
             user.drag(cellPoint(1, 1), cellPoint(5, 12));
             alignLeftEdges();
         },
         "Clipboard", 7, 8},
        // The selection holds the member but not the group's first cell: the member is put back into it.
        {"left by its member, aligned in a selection", "LONGER",
         [&] {
             user.drag(cellPoint(3, 1), cellPoint(5, 12));
             alignLeftEdges();
         },
         "Group", 7, 8},
        {"left by its member, deleted", "LONGER",
         [&] {
             clickCell(3, 3);
             chooseBeforeBox('E', 'o');
         },
         "Group", 7, 8},
        // The picking goes on after the box, until a cell without a field is picked.
        {"numbered in a tab order", "LONGER",
         [&] {
             ChooseMenu(user, 'P', 'b');
             clickCell(3, 3);
         },
         "Tab order", 7, 8, FunctionCode::GetGroupDef, [&] { clickCell(12, 50); }},
        {"taken along by its repeat group", "TABLED",
         [&] {
             showFrameAt(6, 30);
             user.drag(cellPoint(6, 30), cellPoint(5, 24));
         },
         "Group", 4, 5},
    };
    for (const GroupChange& each : kCases) expectRefused(each);
}

TEST_F(OptionLimits, ARepeatGroupThatItsBlockHoldsOnlyInPartIsNeitherMovedNorSizedNorCollectedAgain) {
    const auto showFrameAt = [&](int row, int column) {
        clickCell(row, column);
        user.doubleClick(cellPoint(row, column));
    };
    // The repeat group 3 of LONGER is one row high, at row 8 from column 2 to 39; its first values take
    // 618 bytes. Its member FIRST begins at 8,2; its member THIRD at 8,26, alone in a group of columns 26
    // to 36, which the selection of rows 7 to 9 and columns 25 to 37 takes without the repeat group.
    const int bottomEdge = 9 * kCellHeight + 3, column38 = 38 * kCellWidth + kCellWidth / 2;
    constexpr auto kRepeat = FunctionCode::GetRepeatGroupDef;
    const auto selectGroupOfThird = [&] { user.drag(cellPoint(7, 25), cellPoint(9, 37)); };
    // The box comes before the editor waits again.
    const auto chooseBeforeBox = [&](char menu, char item) {
        user.press({VK_MENU, menu});
        user.type(std::string(1, item));
    };
    const GroupChange kCases[] = {
        {"moved", "LONGER",
         [&] {
             showFrameAt(8, 38);
             user.drag(cellPoint(8, 38), cellPoint(11, 38));
         },
         "Repeat group", 3, 10, kRepeat},
        {"made taller by its bottom edge", "LONGER",
         [&] {
             showFrameAt(8, 38);
             user.drag(surfacePoint(column38, bottomEdge),
                       surfacePoint(column38, bottomEdge + 2 * kCellHeight));
         },
         "Repeat group", 3, 10, kRepeat},
        {"left by its member, which it would collect again", "LONGER",
         [&] {
             showFrameAt(8, 3);
             user.drag(cellPoint(8, 3), cellPoint(12, 3));
         },
         "Repeat group", 3, 10, kRepeat},
        // F2 of its dialog goes on to size it.
        {"sized from its options", "LONGER",
         [&] {
             clickCell(8, 38);
             static_cast<void>(openDialog('O', 'r', "Repeat group options"));
             user.press({VK_F2});
         },
         "Repeat group options", 3, 10, kRepeat},
        {"moved in a selection", "LONGER",
         [&] {
             user.drag(cellPoint(7, 1), cellPoint(9, 20));
             user.drag(cellPoint(8, 13), cellPoint(11, 13));
         },
         "Clipboard", 3, 10, kRepeat},
        // Without the member, it would collect the others again. The menu is left to the box.
        {"left by its member deleted", "LONGER",
         [&] {
             clickCell(8, 3);
             user.press({VK_MENU, 'E'});
             user.type("o");
         },
         "Repeat group", 3, 10, kRepeat},
        // The group goes with its member, which the repeat group would collect the others without.
        {"left by a group of its member, cut in a selection", "LONGER",
         [&] {
             selectGroupOfThird();
             chooseBeforeBox('E', 't');
         },
         "Repeat group", 3, 12, kRepeat},
        {"left by a group of its member, deleted in a selection", "LONGER",
         [&] {
             selectGroupOfThird();
             chooseBeforeBox('E', 'd');
         },
         "Repeat group", 3, 12, kRepeat},
        {"left by a group of its member, moved in a selection", "LONGER",
         [&] {
             selectGroupOfThird();
             user.drag(cellPoint(8, 30), cellPoint(12, 30));
         },
         "Repeat group", 3, 12, kRepeat},
        {"left by a group of its member, aligned in a selection", "LONGER",
         [&] {
             selectGroupOfThird();
             static_cast<void>(openDialog('E', 'a', "Align"));
             user.click(WindowTitled("&Left edges"));
             user.press({VK_RETURN});
         },
         "Repeat group", 3, 12, kRepeat},
        // A member's new border makes the runtime build the repeat group's members anew.
        {"given a new border of its member on the object text line", "LONGER",
         [&] {
             clickCell(8, 3);
             user.click(LinePartIn(main, LinePart::Format));
             user.press({VK_TAB});
             user.press({VK_CONTROL, 'P'});
             user.press({VK_DOWN});
             user.press({VK_RETURN});
         },
         "Object text", 3, 10, kRepeat},
        // The picking goes on after the box, until a cell without a field is picked.
        {"numbered in a tab order", "LONGER",
         [&] {
             ChooseMenu(user, 'P', 'b');
             clickCell(8, 3);
         },
         "Tab order", 3, 10, kRepeat, [&] { clickCell(12, 50); }},
    };
    for (const GroupChange& each : kCases) expectRefused(each);
}

// New cells store every group again in its place, and the panel keeps what lies past the block.
TEST_F(OptionLimits, NewCellsKeepTheWholeTextsOfAGroupThatItsBlockHoldsOnlyInPart) {
    call.name.panel = Name("LONGER");
    const std::string before = StoredGroupTexts("options.pan", call.name.panel, FunctionCode::GetGroupDef, 7);
    edit([&] {
        // The cell width, the first answer that the dialog takes.
        const std::vector<HWND> edits = support::EditControlsOf(openDialog('P', 's', "Sizing"));
        const auto cellWidth = std::ranges::find_if(edits, ::IsWindowEnabled);
        support::Require(cellWidth != edits.end(), "see the cell width");
        user.click(*cellWidth);
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("04");
        user.press({VK_RETURN});
        awaitClosed("Sizing");
    });
    EXPECT_EQ(StoredGroupTexts("options.pan", call.name.panel, FunctionCode::GetGroupDef, 7), before);
    // From cells 8 pixels wide to 4: the member ROAD goes from column 3 to 6.
    EXPECT_EQ(ReadField("options.pan", call.name.panel, 8).layout.head.column, 6);
}

/// A panel dialog whose first answer is typed over: refused by the editor, or a number typed anew with the
/// value that it had.
struct UnchangedAnswer {
    char item;
    const char* title;
    const char* typed;
    /// What the editor says, if anything.
    const char* told;
};

TEST_F(OptionLimits, APanelDialogThatChangesNothingMarksNothing) {
    const UnchangedAnswer kCases[] = {
        {'p', "Support", "-01", "The value does not fit the object"},
        // The help key is 0, shown "000".
        {'p', "Support", "0", nullptr},
        // The first control key is 1, shown "001".
        {'o', "Control keys", "1", nullptr},
    };
    for (const UnchangedAnswer& each : kCases) {
        SCOPED_TRACE(std::string(each.title) + " " + each.typed);
        std::string told;
        bool asked = true;
        run(call, [&] {
            main = waitForMainWindow("PLD - options.pan");
            static_cast<void>(openDialog('P', each.item, each.title));
            user.press({VK_HOME});
            user.press({VK_SHIFT, VK_END});
            user.type(each.typed);
            user.press({VK_RETURN});
            awaitClosed(each.title);
            if (each.told != nullptr) told = user.answerMessageBox("Panel options");
            asked = closeAsksToSave();
        });
        EXPECT_EQ(told, each.told != nullptr ? each.told : "");
        EXPECT_FALSE(asked);
    }
}

}  // namespace
}  // namespace editor
