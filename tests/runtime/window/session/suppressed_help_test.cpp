#include <gtest/gtest.h>

#include "runtime/core/seams/display/help.h"
#include "tests/runtime/window/session/linked_session.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"

namespace runtime {
namespace {

std::atomic<int> shownCount = 0;

BOOL WINAPI CountHelp(HWND, LPCSTR, UINT command, ULONG_PTR) {
    if (command != HELP_QUIT) ++shownCount;
    return TRUE;
}

/// Presses F1 and answers whether the viewer was asked; Enter ends the conversation after it.
bool AskForHelp(support::LinkedSession& session) {
    const int before = shownCount;
    EXPECT_EQ(session.converse([&] {
        session.user.press({VK_F1});
        // The key that ends the call comes after F1, so the viewer has been asked by then if at all.
        session.user.type("\r");
    }),
              key::kEnter);
    return shownCount > before;
}

TEST(SuppressedHelp, ShowsNothingUntilHelpIsLetBack) {
    support::PutFile("test.hlp", "help");
    support::LinkedSession session(
        "",
        "panel MAIN size=40x8 window=main title=Main keys=Enter help-key=F1 help-keyword=Orders\n"
        " entry 1,1 length=4\nend");
    const support::ImportPatch patch(::GetModuleHandleA(nullptr), "WinHelpA", CountHelp);

    display::SuppressHelpFile(true);
    EXPECT_FALSE(AskForHelp(session));
    display::SuppressHelpFile(false);
    EXPECT_TRUE(AskForHelp(session));
}

}  // namespace
}  // namespace runtime
