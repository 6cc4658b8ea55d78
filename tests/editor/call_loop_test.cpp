// A program that calls the editor in a loop: it hands back the block of its last call once it has dealt with
// the key that ended it, and the editor goes on with the work where the user left it.
#include <windows.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

/// An empty cell of ORDERS in designs.pan, where the user puts an entry field.
constexpr int kFreeRow = 6, kFreeColumn = 34;

class ProgramLoop : public EditorSession {
protected:
    ProgramLoop() { ShipEditorPanels(); }

    POINT surfaceCell(int row, int column) {
        const HWND surface = DesignSurfaceIn(waitForMainWindow("PLD - designs.pan"));
        support::Require(surface != nullptr, "find the design surface");
        return SurfaceCellPoint(surface, row, column);
    }

    /// An entry field at the free cell, then the Text tool, which the program's block lists: the call ends.
    void addEntryFieldAndHandOver() {
        user.click(surfaceCell(kFreeRow, kFreeColumn));
        ChooseMenu(user, 'I', 'e');
        user.click(ToolPoint("Text"));
    }

    /// The program calls again, and the editor goes on without asking: had it asked to save, the test says
    /// so and lets the work go, as a user who sees nothing to save would.
    void expectNoSaveQuestion() {
        const bool asked = WindowTitled("Exit current panel") != nullptr;
        EXPECT_FALSE(asked) << "asked to save the panel that is still being edited";
        if (asked) user.answerMessageBox("Exit current panel", IDNO);
    }

    void exitEditor() {
        EditorCall exit;
        exit.name.exit = 'y';
        EXPECT_EQ(run(exit, [] {}).output.menuId, kExitCommand);
    }

    /// The id of the stored field of PANEL at the cell, if there is one.
    static std::optional<runtime::FieldId> StoredFieldAt(const Name& panel, int row, int column) {
        ShippedRuntime reader("kv3local");
        if (support::OpenPanelFile(reader, "designs.pan") != 0 ||
            reader.callWithName(FunctionCode::LoadPanel, panel) != 0)
            return std::nullopt;
        for (std::int16_t id = 1; id <= 40; ++id) {
            auto field = ObjectToFetch<FieldWorkBlock>(id);
            if (reader.call(FunctionCode::GetFieldDef, &field) == 0 && field.layout.head.row == row &&
                field.layout.head.column == column)
                return id;
        }
        return std::nullopt;
    }
};

TEST_F(ProgramLoop, ACallNamingThePanelBeingEditedGoesOnWithTheWork) {
    // Letter 'n' would have loaded the panel again without a word; any other would have asked to save.
    for (const char modified : {'n', ' '}) {
        SCOPED_TRACE(std::string("modified letter '") + modified + "'");
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
        call.name.modified = modified;
        call.setKeys({kTextTool});
        ASSERT_EQ(run(call, [&] { addEntryFieldAndHandOver(); }).output.key, kTextTool);

        // The program has dealt with the tool and calls again with the same block.
        const EditorAnswer again = run(call, [&] {
            expectNoSaveQuestion();
            waitForMainWindow("PLD - designs.pan");
            user.press({VK_CONTROL, 'S'});
            user.waitUntilIdle();
            user.click(ToolPoint("Text"));
        });
        EXPECT_EQ(again.output.key, kTextTool);
        exitEditor();

        EXPECT_EQ(support::ReadStoredFile("designs.pan").flaws, "");
        EXPECT_TRUE(StoredFieldAt(Name("ORDERS"), kFreeRow, kFreeColumn).has_value())
            << "the field that the user added is saved";
        EXPECT_TRUE(StoredFieldAt(Name("ORDERS"), 1, 12).has_value()) << "beside those that ORDERS had";
    }
}

TEST_F(ProgramLoop, ACallMarkingThePanelBeingEditedAsChangedLeavesItsUndoLevel) {
    CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    call.name.modified = 'y';
    call.setKeys({kTextTool});
    ASSERT_EQ(run(call, [&] { addEntryFieldAndHandOver(); }).output.key, kTextTool);

    // The same block again: the user takes the new field back, and saves.
    run(call, [&] {
        expectNoSaveQuestion();
        waitForMainWindow("PLD - designs.pan");
        ChooseMenu(user, 'E', 'u');
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
        user.click(ToolPoint("Text"));
    });
    exitEditor();

    EXPECT_FALSE(StoredFieldAt(Name("ORDERS"), kFreeRow, kFreeColumn).has_value())
        << "undo took back the field that the user added";
    EXPECT_TRUE(StoredFieldAt(Name("ORDERS"), 1, 12).has_value()) << "and left those that ORDERS had";
}

TEST_F(ProgramLoop, ACallPassingBackTheNameOfTheWorkKeptByACancelGoesOnWithIt) {
    CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    call.setKeys({kTextTool});
    ASSERT_EQ(run(call, [&] { addEntryFieldAndHandOver(); }).output.key, kTextTool);

    // The program asks for ORDERS; the user keeps the new panel, which the name area then names.
    call.name.panel = Name("ORDERS");
    call.name.returnAfterLoad = 'n';
    const EditorAnswer kept = run(call, [&] { user.answerMessageBox("Exit current panel", IDCANCEL); });
    const CallerNameArea named =
        common::Load<CallerNameArea>(common::AsBytes(kept.block), 16 + sizeof(CallerOutput));
    ASSERT_EQ(named.panel, Name("$temppan"));

    // It calls again with what it was given.
    call.name.panel = named.panel;
    call.name.returnAfterLoad = ' ';
    run(call, [&] {
        expectNoSaveQuestion();
        waitForMainWindow("PLD - designs.pan");
        SaveNewPanel(user, "kept");
        user.waitUntilIdle();
        user.click(ToolPoint("Text"));
    });
    exitEditor();

    EXPECT_TRUE(StoredFieldAt(Name("KEPT"), kFreeRow, kFreeColumn).has_value())
        << "the new panel is saved with its field";
}

TEST_F(ProgramLoop, AMenuIdThatIsNoCommandLeavesTheMainWindowWaiting) {
    // With the object text line as it was shown, and edited: neither is applied by an id of no command.
    for (const std::string typed : {"", "Z"}) {
        SCOPED_TRACE("typed \"" + typed + "\"");
        CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name("ORDERS");
        call.setKeys({kTextTool});
        HWND line = nullptr;
        HWND focusAfter = nullptr;
        const EditorAnswer answer = run(call, [&] {
            const HWND main = waitForMainWindow("PLD - designs.pan");
            const std::vector<HWND> parts = support::EditControlsOf(main);
            support::Require(!parts.empty(), "find the object text line");
            line = parts.front();
            user.click(line);
            if (!typed.empty()) user.type(typed);
            // As a menu item of no command would send it.
            constexpr WORD kNoCommand = 200;
            user.act([&] { ::PostMessageA(main, WM_COMMAND, MAKEWPARAM(kNoCommand, 0), 0); });
            user.waitUntilIdle();
            focusAfter = user.focus();
            user.click(ToolPoint("Text"));
        });
        EXPECT_EQ(focusAfter, line) << "the user goes on where they were, in the main window";
        EXPECT_EQ(answer.output.key, kTextTool);
        exitEditor();
    }
}

TEST_F(ProgramLoop, ANewFileNamedInADirectoryOutsideTheSearchPathIsMadeAfterAWarning) {
    ASSERT_TRUE(::CreateDirectoryA("unlisted", nullptr));
    EditorCall call;
    call.setFile("unlisted\\orders.pan");
    call.setKeys({kTextTool});
    const EditorAnswer answer = run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        EXPECT_EQ(user.answerMessageBox("UNLISTED"),
                  "Directory not found in search path - please check configuration");
        waitForMainWindow("PLD - unlisted\\orders.pan");
        user.click(ToolPoint("Text"));
    });
    EXPECT_EQ(answer.output.key, kTextTool);
    exitEditor();
    EXPECT_NE(::GetFileAttributesA("unlisted\\orders.pan"), INVALID_FILE_ATTRIBUTES) << "the file is made";
}

TEST_F(ProgramLoop, AClickOnTheMarginOfTheToolbarsFrameDoesNotEndTheCall) {
    EditorCall call;
    call.setFile("margins.pan");
    call.setKeys({kTextTool});
    const EditorAnswer answer = run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        const HWND surface = DesignSurfaceIn(waitForMainWindow("PLD - margins.pan"));
        support::Require(surface != nullptr, "find the design surface");
        const POINT corner = support::ScreenPoint(surface, 0, 0);
        ChooseMenu(user, 'T', 'c');
        const HWND bar = ::WindowFromPoint({corner.x + 40, corner.y + 8});
        support::Require(bar != nullptr && bar != surface, "see the toolbar");
        // The frame around the toolbar's sunken border shows a pixel of its own above it.
        const HWND frame = ::GetParent(::GetParent(bar));
        const POINT margin{corner.x + 40, support::ScreenRectOf(frame).top};
        support::Require(::WindowFromPoint(margin) == frame, "find the frame's margin above the toolbar");
        user.click(margin);
        user.click(ToolPoint("Text"));
    });
    EXPECT_EQ(answer.output.key, kTextTool) << "the tool ends the call, not the click before it";
    const CallerNameArea named =
        common::Load<CallerNameArea>(common::AsBytes(answer.block), 16 + sizeof(CallerOutput));
    EXPECT_EQ(named.panel, Name("")) << "no window's panel named";
    exitEditor();
}

}  // namespace
}  // namespace editor
