// The whole road: a panel, its copybook from the default template, a COBOL program that copies it, and a
// user who types into the panel while the program converses it.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/input.h"
#include "tests/support/wait.h"

namespace {

using namespace support;

HWND Focus() {
    GUITHREADINFO info{.cbSize = sizeof info};
    return ::GetGUIThreadInfo(0, &info) ? info.hwndFocus : nullptr;
}

bool IsControl(HWND window) {
    return window != nullptr && (::GetWindowLongA(window, GWL_STYLE) & WS_CHILD) != 0;
}

/// Presses a key that leads to another control, and waits until it has.
void MoveOn(int key = VK_TAB) {
    const HWND left = Focus();
    PressKeys({key});
    ASSERT_TRUE(WaitUntil([left] { return Focus() != left && IsControl(Focus()); })) << "key " << key;
}

void Fill(std::string_view text) {
    TypeText(text);
    MoveOn();
}

TEST(GeneratedCopybook, TypedValuesArriveInTheirItems) {
    PutFile("road.pan", FileContents(BuildPath("tests/generator/road.pan")));
    const ChildProcess program("road.exe");
    ASSERT_TRUE(WaitUntil([] { return IsControl(Focus()); }));
    Fill("Harbour Joinery");
    Fill("12.5-");
    Fill("15.01.2027");
    // From "Road" to "Air".
    MoveOn(VK_RIGHT);
    MoveOn();
    Fill("Nut");
    Fill("3");
    Fill("Bolt");
    TypeText("17");
    PressKeys({VK_RETURN});
    EXPECT_EQ(program.wait(), 0u);
}

}  // namespace
