/*
 * Sends a query for the end of the session during a wait and checks that a message box refuses it
 * and the conversation then goes on until Enter.
 */
#include <gtest/gtest.h>

#include <future>

#include "tests/runtime/window/support/shown_panel.h"

namespace runtime {
namespace {

TEST(EndSessionInTheEditorsLibrary, IsAlwaysRefusedWithAMessage) {
    support::ShownPanel form(
        "panel MAIN size=40x8 window=main title=Main keys=Enter\n entry 1,1 length=4\nend", "PLDEND=3");
    const KeyCode key = form.converse([&] {
        // SendMessage returns only after the box is answered, so it needs its own thread, and
        // get() must come after the answer.
        std::future<LRESULT> answer = std::async(
            std::launch::async, [&] { return ::SendMessageA(form.frame(), WM_QUERYENDSESSION, 0, 0); });
        EXPECT_EQ(form.user.answerMessageBox("End session"), "Please exit active application");
        EXPECT_EQ(answer.get(), FALSE);
        form.user.click(form.frame());
        form.user.type("\r");
    });
    EXPECT_EQ(key, key::kEnter);
}

}  // namespace
}  // namespace runtime
