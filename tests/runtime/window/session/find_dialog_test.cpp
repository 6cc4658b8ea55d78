#include "runtime/window/desktop/find_dialog.h"

#include <gtest/gtest.h>

#include "tests/runtime/window/session/linked_session.h"
#include "tests/support/screen_photo.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

#pragma pack(push, 1)

struct FindRequest {
    display::FindBlock head;
    char text[12];

    std::string_view shown() const { return {text, sizeof text}; }
};

#pragma pack(pop)

/// The dialog's one edit control.
constexpr int kFindTextEdit = 0x480;

void Ask(FindRequest& request, std::int16_t command) {
    request.head = {command, sizeof request.text};
    display::FindTextDialog(common::BytesOf(request));
}

TEST(FindDialog, FindNextEndsTheConversationAndTheTextIsThenRead) {
    support::LinkedSession session;
    FindRequest request{};
    std::memset(request.text, '#', sizeof request.text);
    Ask(request, 0);
    const HWND dialog = support::WindowTitled("Find");
    ASSERT_NE(dialog, nullptr);
    Ask(request, 0);
    EXPECT_EQ(support::WindowTitled("Find"), dialog) << "one dialog only";

    const KeyCode key = session.converse([&] {
        // The conversation activates the panel's window, which may cover the dialog, so the user brings
        // the dialog up by a bare corner of it that shows (the caption would start a move), then clicks into
        // it. The dialog is active at once but comes to the front in the display's own time, and until it
        // does a click on its edit would land on the panel's window; the user clicks once it shows.
        const RECT frame = support::ScreenRectOf(dialog);
        session.user.click({frame.right - 20, frame.bottom - 15});
        EXPECT_TRUE(support::WaitUntil([&] { return session.user.activeWindow() == dialog; }));
        const HWND edit = ::GetDlgItem(dialog, kFindTextEdit);
        EXPECT_TRUE(support::WaitUntil([&] { return ::WindowFromPoint(support::CenterOf(edit)) == edit; }));
        session.user.click(edit);
        EXPECT_EQ(session.user.focus(), edit);
        session.user.type("Total due");
        support::PhotographScreen("find_dialog.png");
        session.user.press({VK_RETURN});
    });
    EXPECT_EQ(key, event::kFind);

    Ask(request, 1);
    EXPECT_EQ(request.shown(), "Total due   ");
    Ask(request, display::kCloseFindDialog);
    EXPECT_FALSE(::IsWindow(dialog));
    std::memset(request.text, '#', sizeof request.text);
    Ask(request, 1);
    EXPECT_EQ(request.shown(), std::string(12, '#')) << "nothing to read once it is closed";
}

}  // namespace
}  // namespace runtime
