// Saving a panel with what belongs to it, and what the user is told when part of it cannot be written.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

/// The writes still to be refused, as a disk that is full for a moment refuses them.
int refusedWrites = 0;

BOOL WINAPI RefuseFirstWrites(HANDLE file, LPCVOID data, DWORD length, LPDWORD written,
                              LPOVERLAPPED overlap) {
    if (refusedWrites == 0) return ::WriteFile(file, data, length, written, overlap);
    --refusedWrites;
    if (written != nullptr) *written = 0;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

/// Gives the new panel a menu of the two lines that the menu editor offers.
void AddMenu(support::User& user) {
    user.click(ToolPoint("Menu"));
    HWND dialog = nullptr;
    support::Require(support::WaitUntil([&] {
                         dialog = WindowTitled("Menu");
                         return dialog != nullptr && (::GetWindowLongA(dialog, GWL_STYLE) & WS_CHILD) == 0;
                     }),
                     "see the menu editor");
    user.press({VK_RETURN});
    user.click(WindowTitled("&OK"));
    support::Require(support::WaitUntil([&] { return !::IsWindow(dialog); }), "see the menu editor closed");
}

TEST_F(EditorSession, SavesNoPanelWhoseMenuCouldNotBeWrittenAndSaysSo) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("menus.pan");
    run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - menus.pan");
        AddMenu(user);
        {
            // Only the menu's write is refused: the panel's, after it, would go through.
            refusedWrites = 1;
            const support::ImportPatch fullDisk(library.module(), "WriteFile", RefuseFirstWrites);
            SaveNewPanel(user, "orders");
            EXPECT_EQ(user.answerMessageBox("Save panel", IDOK), "The panel could not be saved");
        }
        EXPECT_EQ(refusedWrites, 0);
        user.clickCloseBox(main);
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDNO), "Do you wish to save your work?");
    });

    const support::StoredFile stored = support::ReadStoredFile("menus.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("ORDERS"), 0u) << "no panel that names a menu the file lacks";
    EXPECT_EQ(stored.members.count("$menu001"), 0u);
}

/// The working folder as the search-path warning titles it: in capitals.
std::string WorkingFolderTitle() {
    std::array<char, MAX_PATH> folder{};
    const DWORD length = ::GetCurrentDirectoryA(static_cast<DWORD>(folder.size()), folder.data());
    std::string title(folder.data(), length);
    std::ranges::transform(title, title.begin(),
                           [](char each) { return static_cast<char>(std::toupper(each)); });
    return title;
}

TEST_F(EditorSession, WithNoFileOpenTheSaveAsksForTheFileToSaveInto) {
    ShipEditorPanels();
    // The editor's own file list, which the test can answer as it would the system's dialog.
    library.setOptions("PLDCDB=1");
    EditorCall call;
    call.name.modified = 'y';
    const EditorAnswer answer = run(call, [&] {
        const HWND main = waitForMainWindow("PLD - no file");
        const auto exitSaving = [&] {
            user.clickCloseBox(main);
            user.answerMessageBox("Exit current panel", IDYES);
            support::Require(support::WaitUntil([] { return WindowTitled("Open file") != nullptr; }),
                             "see the file list");
        };
        // Esc in the file list saves nothing, and the exit waits for the work to be saved or let go.
        exitSaving();
        user.press({VK_ESCAPE});
        support::Require(support::WaitUntil([] { return WindowTitled("Open file") == nullptr; }),
                         "see the file list closed");
        exitSaving();
        user.type("new.pan\r");
        EXPECT_EQ(user.answerMessageBox("Open file", IDYES), "File does not exist - create it?");
        // The list names the file in the working folder, which the runtime is not told to search.
        EXPECT_EQ(user.answerMessageBox(WorkingFolderTitle()),
                  "Directory not found in search path - please check configuration");
        support::Require(support::WaitUntil([] { return WindowTitled("Panel name") != nullptr; }),
                         "see the panel name dialog");
        user.type("orders\r");
    });
    EXPECT_EQ(answer.output.menuId, kExitCommand);
    const support::StoredFile stored = support::ReadStoredFile("new.pan");
    EXPECT_EQ(stored.flaws, "");
    EXPECT_EQ(stored.members.count("ORDERS"), 1u);
}

}  // namespace
}  // namespace editor
