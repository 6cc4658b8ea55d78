// The walk-through's program greets whoever types a name, as often as asked, and ends on Esc.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/input.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace {

using namespace support;

/// Whether a control of the window begins with the text.
bool ShowsText(HWND window, const std::string& text) {
    for (HWND control = ::GetTopWindow(window); control != nullptr;
         control = ::GetWindow(control, GW_HWNDNEXT)) {
        // The value keeps the blanks of its item.
        if (TextOf(control).starts_with(text)) return true;
    }
    return false;
}

TEST(FirstPanel, GreetsThePersonAsOftenAsAsked) {
    PutFile("first.pan", FileContents(BuildPath("examples/first/first.pan")));
    const ChildProcess program('"' + BuildPath("examples/first/first.exe") + '"');
    HWND window = nullptr;
    // Another process's window.
    ASSERT_TRUE(WaitUntil([&] { return (window = ::FindWindowA(nullptr, "First panel")) != nullptr; }));
    ASSERT_TRUE(WaitUntil([&] { return IsControl(FocusedWindow()); }));

    TypeText("Ada");
    ASSERT_TRUE(MoveFocusOn());
    TypeText("3");
    PressKeys({VK_RETURN});
    EXPECT_TRUE(WaitUntil([&] { return ShowsText(window, "Hello, Ada! Hello, Ada! Hello, Ada!"); }));
    SaveScreenshot(window, "first-panel.bmp");

    PressKeys({VK_ESCAPE});
    EXPECT_EQ(program.wait(), 0u);
}

}  // namespace
