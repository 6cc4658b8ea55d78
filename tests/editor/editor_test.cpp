/*
 * Makes the editor's call as a program would, plays its user meanwhile, and then judges the
 * outcome by the output area, the open windows and the panel file read back. Each run packs one
 * call block, and its actions must answer the editor's message boxes in the order they come up.
 * The editor keeps its state between the runs of a test, so a later run goes on with the file,
 * panel and windows of the one before. Tests that leave it open therefore finish with a block
 * whose exit letter is 'y'. The last two tests need no session: one starts the editor as a
 * program, the other measures stored panels.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/object_tree.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

TEST_F(EditorSession, SavesANewPanelOfANewFileWithItsOwnHeaderWhenTheUserExits) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    // Marks the work as changed from the start. The user edits nothing here, so this letter is
    // what makes closing the window ask about saving.
    call.name.modified = 'y';

    const EditorAnswer answer = run(call, [&] {
        EXPECT_EQ(user.answerMessageBox("Open file", IDYES), "File does not exist - create it?");
        const HWND main = waitForMainWindow("PLD - designs.pan");
        support::SaveScreenshot(main, "editor.bmp");
        user.clickCloseBox(main);
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDYES), "Do you wish to save your work?");
        // Typed keys go to the window that has the focus, so the dialog must be up first. The name
        // is typed in small letters and ended with Enter; the file then holds it as ORDERS.
        support::Require(support::WaitUntil([] { return WindowTitled("Panel name") != nullptr; }),
                         "see the panel name dialog");
        support::SaveScreenshot(WindowTitled("Panel name"), "name-dialog.bmp");
        user.type("orders\r");
    });

    EXPECT_EQ(answer.result, 0);
    // The close box reaches the program as a menu selection carrying the exit command, 28, and not
    // as a key.
    EXPECT_EQ(answer.output.key, runtime::event::kMenuSelected);
    EXPECT_EQ(answer.output.menuId, kExitCommand);
    EXPECT_EQ(WindowTitled("PLD - designs.pan"), nullptr);

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    ASSERT_EQ(stored.members.count("ORDERS"), 1u);

    // Another library reads the panel as the editor's user designed it, not with the working values.
    const runtime::PanelGeometry geometry = StoredGeometry("designs.pan", "ORDERS");
    EXPECT_EQ(geometry.width, 78);
    EXPECT_EQ(geometry.height, 21);
    EXPECT_EQ(geometry.row, 12);
    EXPECT_EQ(geometry.column, 4);
    EXPECT_EQ(geometry.overrideKey, runtime::key::kEscape);
}

TEST_F(EditorSession, LoadsTheStoredPanelThatTheProgramNamesAndSavesItUnderItsName) {
    ShipEditorPanels();
    {
        // The panel is made through another library than the editor's, and its file is closed
        // before the editor opens it. WritePanel gets no name: it writes the panel that
        // SetPanelDef has just defined.
        ShippedRuntime writer("kv3local");
        ASSERT_EQ(support::CreatePanelFile(writer, "designs.pan"), 0);
        PanelHeaderBlock header{.geometry{.width = 50, .height = 9, .row = 3, .column = 7},
                                .properties{.name = Name("ORDERS")}};
        ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &header), 0);
        ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
        writer.call(FunctionCode::CloseFile);
    }

    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    // Without this letter the unedited panel would not be saved again, and the checks below would
    // only read back what the writer stored.
    call.name.modified = 'y';
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        user.clickCloseBox(main);
        user.answerMessageBox("Exit current panel", IDYES);
    });

    // The panel already has a name, so saving must not ask for one; the actions above would have
    // nothing to answer that dialog with.
    EXPECT_EQ(WindowTitled("Panel name"), nullptr);
    const runtime::PanelGeometry geometry = StoredGeometry("designs.pan", "ORDERS");
    EXPECT_EQ(geometry.width, 50);
    EXPECT_EQ(geometry.height, 9);
    EXPECT_EQ(geometry.row, 3);
    EXPECT_EQ(geometry.column, 7);
    // Written again: a panel without a cell size of its own is given the default one.
    EXPECT_EQ(geometry.cellWidth, 8);
    EXPECT_EQ(geometry.cellHeight, 16);
    EXPECT_EQ(support::ReadStoredFile("designs.pan").flaws, "");
}

TEST_F(EditorSession, SavesTheChangedPanelIntoItsOwnFileBeforeTheProgramNamesAnother) {
    ShipEditorPanels();
    // The other file with a panel of it, and the other file alone.
    for (const char* panel : {"INVOICE", ""}) {
        SCOPED_TRACE(panel);
        ::DeleteFileA("first.pan");
        ::DeleteFileA("second.pan");
        EditorCall first;
        first.setFile("first.pan");
        first.name.modified = 'y';
        // With 'n' the call returns as soon as loading is done, with key 0 and the windows left
        // open. The changed panel is thus still in the editor when the second call arrives.
        first.name.returnAfterLoad = 'n';
        const EditorAnswer loaded = run(first, [&] { user.answerMessageBox("Open file", IDYES); });
        EXPECT_EQ(loaded.result, 0);
        EXPECT_EQ(loaded.output.key, 0);

        EditorCall second;
        second.setFile("second.pan");
        second.name.panel = Name(panel);
        second.name.returnAfterLoad = 'n';
        run(second, [&] {
            // The order of the answers is the point of the test: the old panel is saved and named
            // first, and only then does the editor ask about creating the second file.
            user.answerMessageBox("Exit current panel", IDYES);
            support::Require(support::WaitUntil([] { return WindowTitled("Panel name") != nullptr; }),
                             "see the panel name dialog");
            user.type("orders\r");
            user.answerMessageBox("Open file", IDYES);
        });
        EXPECT_NE(WindowTitled("PLD - second.pan"), nullptr);

        // Ends the editor before the files are read, and before the next round deletes them.
        EditorCall exit;
        exit.name.exit = 'y';
        run(exit, [] {});
        // Both files are checked, because a panel saved after the switch would turn up in the
        // second one.
        EXPECT_EQ(support::ReadStoredFile("first.pan").members.count("ORDERS"), 1u);
        EXPECT_EQ(support::ReadStoredFile("second.pan").members.count("ORDERS"), 0u);
    }
}

TEST_F(EditorSession, AsksBeforeItCreatesAFileWhoseNameHasNoExtension) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("PANELS.");
    call.name.returnAfterLoad = 'n';
    run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        // The first question was answered with yes, so this cancel alone has to stop the file from
        // being created.
        EXPECT_EQ(user.answerMessageBox("New file", IDCANCEL),
                  "File name with no extension may cause problems");
    });
    EXPECT_NE(WindowTitled("PLD - no file"), nullptr);
    // Windows drops a trailing dot from a file name, so a file made as "PANELS." would be listed
    // as "PANELS"; neither spelling may exist.
    EXPECT_EQ(::GetFileAttributesA("PANELS."), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(::GetFileAttributesA("PANELS"), INVALID_FILE_ATTRIBUTES);

    // A call that names no file goes on with the name that the last one gave.
    EditorCall exit;
    exit.name.exit = 'y';
    run(exit, [&] { user.answerMessageBox("Open file", IDNO); });
}

// Takes the place of WriteFile and has to keep its exact signature and calling convention, as
// callers reach it through the import table. It reports no bytes written and a full disk. The
// count may be null, which WriteFile allows for overlapped writes, hence the test before it is
// set.
BOOL WINAPI FailToWrite(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) {
    if (written != nullptr) *written = 0;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

TEST_F(EditorSession, KeepsTheWorkMarkedAsChangedWhenThePanelCannotBeWritten) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    call.name.modified = 'y';

    const EditorAnswer answer = run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - designs.pan");
        {
            // Put in place only after the file has been created and the main window is up, so that
            // the write that fails is the one that saves the panel. The block limits the patch to
            // this one attempt.
            const support::ImportPatch fullDisk(library.module(), "WriteFile", FailToWrite);
            user.clickCloseBox(main);
            user.answerMessageBox("Exit current panel", IDYES);
            support::Require(support::WaitUntil([] { return WindowTitled("Panel name") != nullptr; }),
                             "see the panel name dialog");
            user.type("orders\r");
            EXPECT_EQ(user.answerMessageBox("Save panel", IDOK), "The panel could not be saved");
        }
        // Still changed: leaving asks again, and this time the work is let go.
        user.clickCloseBox(main);
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDNO), "Do you wish to save your work?");
    });

    EXPECT_EQ(answer.output.menuId, kExitCommand);
    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("ORDERS"), 0u);
}

// The class name of whichever window is visible at a point of the screen, which tells what covers
// that point. The buffer starts zeroed, so a point without a window gives an empty string.
std::string ClassAt(POINT onScreen) {
    std::array<char, 64> name{};
    ::GetClassNameA(::WindowFromPoint(onScreen), name.data(), name.size());
    return name.data();
}

TEST_F(EditorSession, TellsTheProgramWhenItAsksToListTheCurrentObjectItself) {
    ShipEditorPanels();
    EditorCall call;
    // Listing this event makes the call return with it by itself, which is why the actions are
    // empty.
    call.setKeys({kObjectChangeEvent});
    const EditorAnswer answer = run(call, [] {});
    EXPECT_EQ(answer.output.key, kObjectChangeEvent);
    EXPECT_EQ(answer.output.objectCode, -99);  // No object is current yet.

    EditorCall exit;
    exit.name.exit = 'y';
    EXPECT_EQ(run(exit, [] {}).output.menuId, kExitCommand);
}

TEST_F(EditorSession, TellsTheProgramOfEachNewCurrentObjectAndOfEscOnTheSurface) {
    ShipEditorPanels();
    CopyBuiltPanelFile("tests/designs/designs.pan", "designs.pan");
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    call.setKeys({kObjectChangeEvent});
    ASSERT_EQ(run(call, [] {}).output.key, kObjectChangeEvent);
    // The next calls go on with the panel that is loaded.
    call.name.panel = Name("");

    constexpr std::int16_t kAmountField = 5;
    // Turns a cell into a screen point, with cells of 8 by 16 pixels. Half a cell is added to hit
    // the middle: row 1, column 13 is 108 pixels across and 24 down. It waits for the editor to be
    // idle first, since a click made earlier could be dropped.
    const auto surfaceCell = [&](int row, int column) {
        const HWND surface = DesignSurfaceIn(waitForMainWindow("PLD - designs.pan"));
        return support::ScreenPoint(surface, column * 8 + 4, row * 16 + 8);
    };
    // A click makes the field current: the program lists it.
    const EditorAnswer clicked = run(call, [&] { user.click(surfaceCell(1, 13)); });
    EXPECT_EQ(clicked.output.key, kObjectChangeEvent);
    EXPECT_EQ(clicked.output.objectCode, kAmountField);
    // Esc hands the current object over again, wherever the design cursor stands.
    const EditorAnswer escaped = run(call, [&] {
        // Only for the wait: an Esc pressed before the editor takes input could be lost, and the
        // call would then not return.
        waitForMainWindow("PLD - designs.pan");
        user.press({VK_ESCAPE});
    });
    EXPECT_EQ(escaped.output.key, kObjectChangeEvent);
    EXPECT_EQ(escaped.output.objectCode, kAmountField);

    EditorCall exit;
    exit.name.exit = 'y';
    EXPECT_EQ(run(exit, [] {}).output.menuId, kExitCommand);
}

TEST_F(EditorSession, DraggingTheSplitterGivesThePanesTheWidthWhereItIsDropped) {
    ShipEditorPanels();
    // Dragged to the left by this many pixels, and a point of the design area this far left of the splitter.
    constexpr LONG kDrag = 100, kOverTheDesignArea = 40;
    run(EditorCall(), [&] {
        const HWND main = waitForMainWindow("PLD - no file");
        const POINT from = GripOf(SplitterIn(main, Splitter::BesideThePanes));
        const RECT tree = support::ScreenRectOf(ObjectTreeIn(main));
        // Over the tree once the panes are wider.
        const POINT overTheTree{from.x - kOverTheDesignArea, (tree.top + tree.bottom) / 2};
        // Shows that the point is outside the tree at first; otherwise the wait below would
        // succeed without any drag. The splitter moves 100 pixels to the left and the point lies
        // 40 to the left of its old place, so it ends up 60 inside the wider panes.
        EXPECT_NE(ClassAt(overTheTree), "SysTreeView32");
        user.drag(from, {from.x - kDrag, from.y});
        EXPECT_TRUE(support::WaitUntil([&] { return ClassAt(overTheTree) == "SysTreeView32"; }));
        support::SaveScreenshot(main, "wider-panes.bmp");
        user.clickCloseBox(main);
    });
}

TEST_F(EditorSession, AnswersTwoWithoutItsPanelFile) {
    // The system's search would find the one that the build ships.
    ::SetEnvironmentVariableA("PLDDIR", ".");
    EditorCall call;
    // The editor's panel file is deliberately not copied here. The box is titled with the name of
    // the missing file, and the call returns only once it is answered.
    const EditorAnswer answer =
        run(call, [&] { EXPECT_EQ(user.answerMessageBox("pld.pan", IDOK), "Cannot open file"); });
    EXPECT_EQ(answer.result, 2);
    EXPECT_EQ(answer.output.key, 0);
}

TEST_F(EditorSession, HandsReturnKeysAndMenuIdsToTheProgramAndStaysOpenUntilTheExitLetter) {
    ShipEditorPanels();
    EditorCall call;
    // A key or menu id in these lists is handed to the program, and the call returns with it while
    // the windows stay open.
    call.setKeys({kTextTool});
    call.setMenus({kExitCommand});
    const EditorAnswer tool = run(call, [&] {
        waitForMainWindow("PLD - no file");
        user.click(ToolPoint("Text"));
    });
    EXPECT_EQ(tool.result, 0);
    EXPECT_EQ(tool.output.key, kTextTool);
    EXPECT_NE(WindowTitled("PLD - no file"), nullptr);

    // The window's close request is the exit command, which the program takes over.
    const EditorAnswer close = run(call, [&] { user.clickCloseBox(WindowTitled("PLD - no file")); });
    EXPECT_EQ(close.output.key, runtime::event::kMenuSelected);
    EXPECT_EQ(close.output.menuId, kExitCommand);
    EXPECT_NE(WindowTitled("PLD - no file"), nullptr);

    // Running: the next call goes on in the same windows, and ends them without a question.
    EditorCall exit;
    exit.name.exit = 'y';
    const EditorAnswer ended = run(exit, [] {});
    EXPECT_EQ(ended.result, 0);
    EXPECT_EQ(ended.output.key, runtime::event::kMenuSelected);
    EXPECT_EQ(ended.output.menuId, kExitCommand);
    EXPECT_EQ(WindowTitled("PLD - no file"), nullptr);

    // Stopped: a call starts it again from the beginning.
    EditorCall again;
    again.name.returnAfterLoad = 'n';
    const EditorAnswer restarted = run(again, [&] { waitForMainWindow("PLD - no file"); });
    EXPECT_EQ(restarted.result, 0);
    EXPECT_EQ(restarted.output.key, 0);
    // With the property list in its new windows.
    EXPECT_TRUE(support::ShowsControlText(WindowTitled("PLD - no file"), "Panel"));

    // An output area of two words gets two, and the name area behind it stays as the program wrote it.
    exit.outputLength = 4;
    const EditorAnswer shortOutput = run(exit, [] {});
    EXPECT_EQ(shortOutput.output.menuId, kExitCommand);
    // The header takes 16 bytes and the shortened output area 4, so the name area starts at byte
    // 20. An editor that wrote its full 16 bytes of output would overwrite it. Of the answer's
    // output only the first two words mean anything here, because the rest is read from the name
    // area.
    EXPECT_EQ(shortOutput.block.substr(20), Packed(exit).substr(20));
}

TEST(EditorProgram, OpensTheFileOnItsCommandLineAndEndsWhenItsWindowIsClosed) {
    // The path is quoted because it may contain spaces. The file name is relative, and the test
    // reads the same name back from its own directory.
    const support::ChildProcess program('"' + support::BuildPath("dist/pldedit.exe") + "\" designs.pan");
    EXPECT_EQ(support::AnswerMessageBox("Open file", IDYES), "File does not exist - create it?");
    HWND main = nullptr;
    ASSERT_TRUE(
        support::WaitUntil([&] { return (main = ::FindWindowA(nullptr, "PLD - designs.pan")) != nullptr; }));
    ::PostMessageA(main, WM_CLOSE, 0, 0);
    // The close message is only posted, so the test waits for the process to end before it reads
    // the file. Nothing was changed, so no question about saving comes up.
    EXPECT_EQ(program.wait(), 0u);
    EXPECT_EQ(support::ReadStoredFile("designs.pan").flaws, "");
}

// The editor exchanges values with a panel as one block of bytes, so each structure must be
// exactly as long as the program area stored with its panel. Whoever adds a field to one of them
// has to change the panel as well.
TEST(EditorPanels, TakeTheValueAreasThatTheEditorDeclares) {
    const struct {
        const char* panel;
        std::size_t length;
    } kCases[] = {
        {"$mainwin", sizeof(MainWindowValues)},        {"$namepan", sizeof(NameDialogValues)},
        {"$fldvals", sizeof(FieldValuesDialogValues)}, {"$generat", sizeof(TemplateDialogValues)},
        {"$genpanl", sizeof(ProgressPanelValues)},     {"$props", PropertyListArea::kShownLength},
        {"$align", sizeof(AlignDialogValues)},
    };
    // Reads the built panel file in place through the other library, so the lengths come from the
    // file and not from the editor's own code.
    ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, support::BuildPath("dist/pld.pan")), 0);
    for (const auto& [panel, length] : kCases) {
        SCOPED_TRACE(panel);
        ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, panel), 0);
        PanelHeaderBlock header{.properties{.name = Name(panel)}};
        ASSERT_EQ(reader.call(FunctionCode::GetPanelDef, &header), 0);
        EXPECT_EQ(header.geometry.programLength, length);
    }
}

}  // namespace
}  // namespace editor
