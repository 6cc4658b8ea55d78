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

void Fill(std::string_view text) {
    TypeText(text);
    ASSERT_TRUE(MoveFocusOn()) << "after " << text;
}

TEST(GeneratedCopybook, TypedValuesArriveInTheirItems) {
    PutFile("road.pan", FileContents(BuildPath("tests/generator/road.pan")));
    const ChildProcess program("road.exe");
    ASSERT_TRUE(WaitUntil([] { return IsControl(FocusedWindow()); }));
    Fill("Harbour Joinery");
    Fill("12.5-");
    Fill("15.01.2027");
    // From "Road" to "Air".
    ASSERT_TRUE(MoveFocusOn(VK_RIGHT));
    ASSERT_TRUE(MoveFocusOn());
    Fill("Nut");
    Fill("3");
    Fill("Bolt");
    TypeText("17");
    PressKeys({VK_RETURN});
    EXPECT_EQ(program.wait(), 0u);
}

}  // namespace
