/*
 * Drives the editor's file dialogs with keys and clicks, then checks the panel files that remain.
 * Each test passes `run` a call and a lambda: the lambda acts while the editor is open and ends by
 * closing its main window. Stored files are read once `run` has returned, so they show what the
 * editor left behind. The two image tests also set PLDDIR to the current directory for the session
 * and clear it afterwards.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/property_rows.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

class FilePickers : public EditorSession {
protected:
    FilePickers() {
        ShipEditorPanels();
        // The editor's own dialogs, which the test can answer as a user would.
        library.setOptions("PLDCDB=1");
        // The same content under two names: designs.pan is the file the tests open, other.pan the
        // name already taken when a new file is asked for.
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "designs.pan");
        CopyBuiltPanelFile("tests/editor/tree_designs.pan", "other.pan");
    }
};

// Both ways of closing run in one session, so the second round also shows that the dialog can be
// opened again after the first was ended.
TEST_F(FilePickers, TheNewFileDialogTakesInputAgainAfterTheUserKeepsAnExistingFileClosed) {
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("ORDERS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        // Ended by its key, then by its button.
        for (const bool byButton : {false, true}) {
            SCOPED_TRACE(byButton ? "Cancel button" : "Esc");
            ChooseMenu(user, 'F', 'n');
            const HWND dialog = support::AwaitWindowTitled("New file");
            user.type("other.pan\r");
            EXPECT_EQ(user.answerMessageBox("New file", IDCANCEL), "File already exists");
            user.waitUntilIdle();
            // Compares handles, not just titles: a second dialog opened in place of the first
            // would fail here.
            EXPECT_EQ(WindowTitled("New file"), dialog) << "the dialog asks again";
            EXPECT_EQ(user.activeWindow(), dialog);
            // IsChild is false for the dialog itself, so the focus has to be on a control inside
            // it, ready for typing.
            EXPECT_TRUE(::IsChild(dialog, user.focus()));
            if (byButton)
                user.click(::FindWindowExA(dialog, nullptr, nullptr, "Cancel"));
            else
                user.press({VK_ESCAPE});
            // Waits for the window to go, as the next round looks for a dialog by this same title
            // and must not find the old one.
            support::Require(support::WaitUntil([] { return WindowTitled("New file") == nullptr; }),
                             "see the new file dialog closed");
            EXPECT_EQ(WindowTitled("PLD - designs.pan"), main) << "the user's file is still open";
        }
        user.clickCloseBox(main);
    });
    // Its name was typed and the question cancelled, so the file must still read without flaws.
    EXPECT_EQ(support::ReadStoredFile("other.pan").flaws, "");
}

/// The name that the editor's main window shows behind "PLD - ", however much of a path it has.
std::string OpenFileOfEditor() {
    const HWND main = EditorMainWindow();
    // Cuts six characters, so "PLD - designs.pan" gives "designs.pan". A title shorter than the
    // prefix would make substr throw; without a main window the result is empty.
    return main == nullptr ? "" : support::TextOf(main).substr(std::string_view("PLD - ").size());
}

// Three rounds in one session, each starting from the file the last one left open. The names are
// gathered in `opened` and judged after the editor has closed.
TEST_F(FilePickers, TheNewFileDialogOpensAFileThatExistsQuestionsANameWithoutExtensionAndCreatesANewOne) {
    EditorCall call;
    call.setFile("designs.pan");
    std::vector<std::string> opened;
    std::string question;
    run(call, [&] {
        waitForMainWindow("PLD - designs.pan");
        // Stops after Enter, because what follows differs: a message box for the first two names,
        // none for the third.
        const auto newFile = [&](const std::string& typed) {
            ChooseMenu(user, 'F', 'n');
            support::AwaitWindowTitled("New file");
            user.type(typed + "\r");
        };
        // A name that exists is opened on OK.
        newFile("other.pan");
        EXPECT_EQ(user.answerMessageBox("New file", IDOK), "File already exists");
        user.waitUntilIdle();
        opened.push_back(OpenFileOfEditor());
        // A name without an extension is questioned; Cancel creates nothing, and Esc leaves the dialog.
        newFile("panels");
        question = user.answerMessageBox("New file", IDCANCEL);
        user.waitUntilIdle();
        user.press({VK_ESCAPE});
        support::Require(support::WaitUntil([] { return WindowTitled("New file") == nullptr; }),
                         "see the new file dialog closed");
        opened.push_back(OpenFileOfEditor());
        // A new name is created, and becomes the file the editor works on.
        newFile("fresh.pan");
        user.waitUntilIdle();
        opened.push_back(OpenFileOfEditor());
        user.clickCloseBox(EditorMainWindow());
    });
    // Ends the test here if a round is absent, before the subscripts below reach past the end.
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_TRUE(opened[0].ends_with("other.pan")) << opened[0];
    EXPECT_EQ(question, "File name with no extension may cause problems");
    EXPECT_EQ(opened[1], opened[0]) << "the file that was open stays open";
    EXPECT_EQ(::GetFileAttributesA("panels"), INVALID_FILE_ATTRIBUTES) << "nothing was created";
    EXPECT_TRUE(opened[2].ends_with("fresh.pan")) << opened[2];
    EXPECT_EQ(support::ReadStoredFile("fresh.pan").flaws, "");
}

TEST_F(FilePickers, AnImageFieldsFileIsPickedFromTheObjectMenuAndStoredAsItsSecondName) {
    // The file lies in a directory of the search path, which asks nothing.
    std::array<char, MAX_PATH> folder{};
    ::GetCurrentDirectoryA(folder.size(), folder.data());
    ::SetEnvironmentVariableA("PLDDIR", folder.data());
    ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.bmp").c_str(), "pic.bmp", FALSE));
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND surface = DesignSurfaceIn(main);
        // The middle of a cell 8 wide and 16 high: x is 2 * 8 + 4 = 20 and y is 2 * 16 + 8 = 40,
        // so column 2 and row 2, counted from 0.
        user.click(support::ScreenPoint(surface, 2 * 8 + 4, 2 * 16 + 8));
        ChooseMenu(user, 'I', 'i');
        user.click(support::ScreenPoint(surface, 2 * 8 + 4, 2 * 16 + 8));
        ChooseMenu(user, 'O', 'f');
        support::AwaitWindowTitled("Open file");
        user.type("pic.bmp\r");
        // The list must be gone before the panel is saved, or the next keys could still go to it.
        support::Require(support::WaitUntil([] { return WindowTitled("Open file") == nullptr; }),
                         "see the file list closed");
        SaveNewPanel(user, "pictured");
        user.clickCloseBox(main);
    });
    ::SetEnvironmentVariableA("PLDDIR", nullptr);
    const std::string value = SavedOrders("designs.pan", "PICTURED").field(1).text(runtime::FieldText::Value);
    // Twenty bytes in all: 8 blanks for the first name, then the 7 characters of pic.bmp filled up
    // with 5 blanks to 12.
    EXPECT_EQ(value, std::string(8, ' ') + "pic.bmp     ") << "no first name, and the file's in 12 bytes";
}

TEST_F(FilePickers, AnImageFileWhoseNamePassesItsTwelveBytesIsRefusedFromTheObjectMenu) {
    std::array<char, MAX_PATH> folder{};
    ::GetCurrentDirectoryA(folder.size(), folder.data());
    ::SetEnvironmentVariableA("PLDDIR", folder.data());
    // The only bitmap of the folder, so the first of the file list; its name is 15 bytes long.
    ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.bmp").c_str(), "longpicture.bmp", FALSE));
    EditorCall call;
    call.setFile("designs.pan");
    std::string message;
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND surface = DesignSurfaceIn(main);
        user.click(support::ScreenPoint(surface, 2 * 8 + 4, 2 * 16 + 8));
        ChooseMenu(user, 'I', 'i');
        user.click(support::ScreenPoint(surface, 2 * 8 + 4, 2 * 16 + 8));
        ChooseMenu(user, 'O', 'f');
        support::AwaitWindowTitled("Open file");
        // The name field takes 12 bytes; the list of files holds the whole name, chosen there.
        user.press({VK_TAB});
        user.press({VK_TAB});
        // After the two Tabs the focus is in the list, where Down takes the first entry.
        user.press({VK_DOWN});
        user.press({VK_RETURN});
        message = user.answerMessageBox("Properties");
        // Saved after the refusal, so that the stored field shows whether anything of the name was
        // kept.
        SaveNewPanel(user, "pictured");
        user.clickCloseBox(main);
    });
    ::SetEnvironmentVariableA("PLDDIR", nullptr);
    EXPECT_EQ(message, "The value does not fit the object");
    const std::string value = SavedOrders("designs.pan", "PICTURED").field(1).text(runtime::FieldText::Value);
    // Looks for the start of the name only: cut to 12 bytes it would be "longpicture.", which a
    // search for the whole name would miss.
    EXPECT_EQ(value.find("longpic"), std::string::npos) << "no part of the name is stored: " << value;
}

}  // namespace
}  // namespace editor
