// What the editor keeps when the user's panel file will not take a change: the panel, its mark as changed,
// and the file as it was.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"

namespace editor {
namespace {

constexpr std::string_view kFile = "designs.pan";
/// The system's class of message boxes.
constexpr const char* kDialogClass = "#32770";

BOOL WINAPI RefuseWrites(HANDLE, LPCVOID, DWORD, LPDWORD written, LPOVERLAPPED) {
    if (written != nullptr) *written = 0;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

std::string BytesOfFile(std::string_view path) {
    std::ifstream file{std::string(path), std::ios::binary};
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class KeepingWork : public EditorSession {
protected:
    KeepingWork() {
        ShipEditorPanels();
        // ORDERS, with its menu MAINMENU and its toolbar, and INVOICE.
        support::Require(::CopyFileA(support::BuildPath("tests/editor/tree_designs.pan").c_str(),
                                     std::string(kFile).c_str(), FALSE) != 0,
                         "copy the user's panel file");
    }
    ~KeepingWork() override { ::SetFileAttributesA(std::string(kFile).c_str(), FILE_ATTRIBUTE_NORMAL); }

    static EditorCall changedOrders() {
        EditorCall call;
        call.setFile(kFile);
        call.name.panel = Name("ORDERS");
        call.name.modified = 'y';
        return call;
    }

    /// The design surface's caption names the panel that it shows.
    HWND captionNaming(const std::string& panel) const {
        struct Search {
            const std::string& caption;
            HWND found = nullptr;
        } search{panel};
        ::EnumChildWindows(
            main,
            [](HWND child, LPARAM context) WINAPI -> BOOL {
                auto& wanted = *reinterpret_cast<Search*>(context);
                if (support::TextOf(child) != wanted.caption) return TRUE;
                wanted.found = child;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    /// As a user would before the first key: a key that comes just after the start may be lost.
    void awaitEditor() {
        main = waitForMainWindow("PLD - designs.pan");
        user.click(support::ScreenPoint(DesignSurfaceIn(main), 30 * 8 + 4, 9 * 16 + 8));
        user.waitUntilIdle();
    }

    void deletePanel() {
        user.press({VK_MENU, 'F'});
        user.type("d");
        EXPECT_EQ(user.answerMessageBox("Delete", IDYES), "Are you sure?");
    }

    /// Leaving asks to save the work, which is still marked as changed, and lets it go.
    void exitLettingWorkGo() {
        user.clickCloseBox(main);
        EXPECT_EQ(user.answerMessageBox("Exit current panel", IDNO), "Do you wish to save your work?");
    }

    HWND main = nullptr;
};

TEST_F(KeepingWork, OpensAReadOnlyFileToLookAndSaysThatNothingCanBeSavedOrDeletedThere) {
    const std::string before = BytesOfFile(kFile);
    ASSERT_TRUE(::SetFileAttributesA(std::string(kFile).c_str(), FILE_ATTRIBUTE_READONLY));

    const EditorAnswer answer = run(changedOrders(), [&] {
        awaitEditor();
        EXPECT_NE(captionNaming("ORDERS"), nullptr) << "the panel is there to be looked at";
        user.press({VK_CONTROL, 'S'});
        EXPECT_EQ(user.answerMessageBox("Save panel"),
                  "The panel file is read-only: nothing can be written into it");
        deletePanel();
        EXPECT_EQ(user.answerMessageBox("Delete"),
                  "The panel file is read-only: nothing can be written into it");
        EXPECT_NE(captionNaming("ORDERS"), nullptr) << "still the panel edited";
        exitLettingWorkGo();
    });

    EXPECT_EQ(answer.output.menuId, kExitCommand);
    EXPECT_EQ(BytesOfFile(kFile), before);
}

TEST_F(KeepingWork, AskedOnceADeleteThatFailsKeepsThePanel) {
    const std::string before = BytesOfFile(kFile);

    run(changedOrders(), [&] {
        awaitEditor();
        {
            // The file takes no write, as a full disk would not.
            const support::ImportPatch fullDisk(library.module(), "WriteFile", RefuseWrites);
            deletePanel();
            EXPECT_EQ(user.answerMessageBox("Delete"), "The panel could not be deleted");
        }
        // Were the delete carried out again, its question would keep the runtime from waiting for input.
        user.waitUntilIdle();
        EXPECT_EQ(::FindWindowA(kDialogClass, "Delete"), nullptr) << "the delete is not asked again";
        EXPECT_NE(captionNaming("ORDERS"), nullptr) << "still the panel edited";
        exitLettingWorkGo();
    });

    EXPECT_EQ(BytesOfFile(kFile), before);
}

TEST_F(KeepingWork, APanelThatTheFileDoesNotHoldIsDeletedWithoutAWord) {
    // The file has no panel of this name: the editor starts one afresh under it.
    EditorCall call = changedOrders();
    call.name.panel = Name("NOTHERE");
    const std::string before = BytesOfFile(kFile);

    const EditorAnswer answer = run(call, [&] {
        awaitEditor();
        deletePanel();
        user.waitUntilIdle();
        EXPECT_EQ(::FindWindowA(kDialogClass, "Delete"), nullptr) << "no failure to report";
        EXPECT_EQ(captionNaming("NOTHERE"), nullptr) << "a new panel in its place";
        // The work went with it: leaving asks nothing.
        user.clickCloseBox(main);
    });

    EXPECT_EQ(answer.output.menuId, kExitCommand);
    EXPECT_EQ(BytesOfFile(kFile), before);
}

}  // namespace
}  // namespace editor
