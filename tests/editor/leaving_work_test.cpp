// Leaving the designed panel for another, at a program's call or by a command: the work is saved, or let
// go when the user says so, and never lost behind a question that the user broke off.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

class LeavingWork : public EditorSession {
protected:
    /// In a new designs.pan: a new panel with an entry field, then HANDOVER, which hands control to the
    /// program (the call lists KEYS among its return keys).
    void designAndHandOver(std::initializer_list<std::int16_t> keys, const std::function<void()>& handover) {
        EditorCall first;
        first.setFile("designs.pan");
        first.setKeys(keys);
        run(first, [&] {
            user.answerMessageBox("Open file", IDYES);
            surface = DesignSurfaceIn(waitForMainWindow("PLD - designs.pan"));
            support::Require(surface != nullptr, "find the design surface");
            user.click(support::ScreenPoint(surface, 2 * kCellWidth + 4, 2 * kCellHeight + 8));
            ChooseMenu(user, 'I', 'e');
            handover();
        });
    }

    /// A command of the File menu, which asks a question before it goes on.
    void chooseFileCommand(char item) {
        user.press({VK_MENU, 'F'});
        user.type(std::string(1, item));
    }

    /// Exits the editor, saving the work as NAME.
    void exitSavingAs(const std::string& name) {
        EditorCall exit;
        run(exit, [&] {
            const HWND main = waitForMainWindow("PLD - designs.pan");
            user.clickCloseBox(main);
            EXPECT_EQ(user.answerMessageBox("Exit current panel", IDYES), "Do you wish to save your work?");
            support::AwaitWindowTitled("Panel name");
            user.type(name + "\r");
        });
    }

    /// Whether the stored PANEL of designs.pan has the field that the design gave it.
    static bool HasTheEntryField(const Name& panel) {
        ShippedRuntime reader("kv3local");
        if (support::OpenPanelFile(reader, "designs.pan") != 0 ||
            reader.callWithName(FunctionCode::LoadPanel, panel) != 0)
            return false;
        auto field = ObjectToFetch<FieldWorkBlock>(1);
        return reader.call(FunctionCode::GetFieldDef, &field) == 0;
    }

    HWND surface = nullptr;
};

TEST_F(LeavingWork, ACallNamingAnotherPanelSavesTheDesignedPanelWhileItsToolbarIsEdited) {
    ShipEditorPanels();
    designAndHandOver({runtime::event::kRightClick}, [&] {
        // The toolbar is edited at once; the right click on it goes to the program.
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        ChooseMenu(user, 'T', 'c');
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y + 8});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        user.click(support::ScreenPoint(bar, 40, 8), support::MouseButton::Right);
    });

    EditorCall next;
    next.name.panel = Name("INVOICE");
    next.name.returnAfterLoad = 'n';
    run(next, [&] {
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDYES), "Do you wish to save your work?");
        support::AwaitWindowTitled("Panel name");
        user.type("orders\r");
    });
    EditorCall exit;
    exit.name.exit = 'y';
    run(exit, [] {});

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_TRUE(HasTheEntryField(Name("ORDERS"))) << "the designed panel, saved under the name given";
    EXPECT_EQ(stored.members.count("$tbar000"), 0u) << "the toolbar is not saved as the panel";
    EXPECT_EQ(stored.members.count("$tbar001"), 1u) << "but with it";
}

TEST_F(LeavingWork, ACallNamingAnotherPanelKeepsTheWorkWhenTheUserCancelsTheSave) {
    const struct {
        const char* how;
        std::function<void()> cancel;
    } kCases[] = {
        {"Cancel to the question", [this] { user.answerMessageBox("Exit current panel", IDCANCEL); }},
        {"Esc in the name dialog",
         [this] {
             user.answerMessageBox("Exit current panel", IDYES);
             support::AwaitWindowTitled("Panel name");
             user.press({VK_ESCAPE});
         }},
    };
    for (const auto& [how, cancel] : kCases) {
        SCOPED_TRACE(how);
        ::DeleteFileA("designs.pan");
        ShipEditorPanels();
        designAndHandOver({kTextTool}, [&] { user.click(ToolPoint("Text")); });

        EditorCall next;
        next.name.panel = Name("INVOICE");
        next.name.returnAfterLoad = 'n';
        const EditorAnswer kept = run(next, [&] { cancel(); });
        EXPECT_EQ(kept.result, 0);
        EXPECT_EQ(Name(kept.block.substr(16 + sizeof(CallerOutput), sizeof(Name))), Name("$temppan"))
            << "the name area names the panel still edited";

        // Still the work, and still changed: leaving asks, and it is saved.
        exitSavingAs("kept");
        EXPECT_TRUE(HasTheEntryField(Name("KEPT")));
        EXPECT_EQ(support::ReadStoredFile("designs.pan").members.count("INVOICE"), 0u);
    }
}

TEST_F(LeavingWork, AnExitLetterDoesNotDropTheWorkThatTheUserKeptByCancellingTheSave) {
    ShipEditorPanels();
    designAndHandOver({kTextTool}, [&] { user.click(ToolPoint("Text")); });

    EditorCall closing;
    closing.name.panel = Name("INVOICE");
    closing.name.exit = 'y';
    const EditorAnswer answer = run(closing, [&] {
        user.answerMessageBox("Exit current panel", IDCANCEL);
        // The editor goes on with the work, and the user saves it on leaving.
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.clickCloseBox(main);
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDYES), "Do you wish to save your work?");
        support::AwaitWindowTitled("Panel name");
        user.type("kept\r");
    });
    EXPECT_EQ(answer.output.menuId, kExitCommand);
    EXPECT_TRUE(HasTheEntryField(Name("KEPT")));
}

TEST_F(LeavingWork, WithNoPanelFileOpenACallNamingAPanelAsksNothingAndKeepsTheWork) {
    ShipEditorPanels();
    EditorCall first;
    first.name.modified = 'y';
    first.name.returnAfterLoad = 'n';
    run(first, [] {});

    // No file to load it from: the panel named is not loaded, and the work is not offered for saving.
    EditorCall named;
    named.name.panel = Name("X");
    named.name.returnAfterLoad = 'n';
    EXPECT_EQ(run(named, [] {}).result, 0);

    EditorCall exit;
    run(exit, [&] {
        user.clickCloseBox(waitForMainWindow("PLD - no file"));
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDNO), "Do you wish to save your work?")
            << "still the work, and still changed";
    });
}

TEST_F(LeavingWork, ACallNamingAnotherFileButNoPanelStartsANewPanelThere) {
    ShipEditorPanels();
    EditorCall first;
    first.setFile("designs.pan");
    first.name.returnAfterLoad = 'n';
    run(first, [&] { user.answerMessageBox("Open file", IDYES); });

    // The panel Q of another file, changed.
    EditorCall other;
    other.setFile("other.pan");
    other.name.panel = Name("Q");
    other.name.modified = 'y';
    other.name.returnAfterLoad = 'n';
    run(other, [&] { user.answerMessageBox("Open file", IDYES); });

    // Back to the first file: Q is let go, and what is saved there is a new panel.
    EditorCall back;
    back.setFile("designs.pan");
    run(back, [&] {
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDNO), "Do you wish to save your work?");
        const HWND main = waitForMainWindow("PLD - designs.pan");
        surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(support::ScreenPoint(surface, 2 * kCellWidth + 4, 2 * kCellHeight + 8));
        SaveNewPanel(user, "fresh");
        user.clickCloseBox(main);
    });
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("FRESH"), 1u);
    EXPECT_EQ(stored.members.count("Q"), 0u);
}

TEST_F(LeavingWork, ABrokenOffOpenOrNewFileKeepsThePanelMarkedAsChanged) {
    ShipEditorPanels();
    // The editor's own file lists, which the test can answer as it would the system's dialogs.
    library.setOptions("PLDCDB=1");
    const struct {
        const char* command;
        std::function<void()> choose;
        const char* dialog;
    } kCases[] = {
        {"open panel",
         [this] {
             user.press({VK_CONTROL, 'O'});
         },
         "Open panel"},
        {"open file", [this] { chooseFileCommand('o'); }, "Open file"},
        {"new file", [this] { chooseFileCommand('n'); }, "New file"},
    };
    designAndHandOver({kTextTool}, [&] {
        for (const auto& [command, choose, dialog] : kCases) {
            SCOPED_TRACE(command);
            choose();
            EXPECT_EQ(user.answerMessageBox("Exit current panel", IDNO), "Do you wish to save your work?");
            support::AwaitWindowTitled(dialog);
            user.press({VK_ESCAPE});
            support::Require(support::WaitUntil([&] { return WindowTitled(dialog) == nullptr; }),
                             "see the dialog closed");
            user.click(support::ScreenPoint(surface, 20 * kCellWidth + 4, 6 * kCellHeight + 8));
        }
        user.click(ToolPoint("Text"));
    });
    exitSavingAs("kept");
    EXPECT_TRUE(HasTheEntryField(Name("KEPT")));
}

}  // namespace
}  // namespace editor
