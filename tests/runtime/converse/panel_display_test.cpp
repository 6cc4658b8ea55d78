/*
 * Checks what reaches the screen when panels are displayed: texts, borders, field values, the
 * message line and colors. The tests display through the panel helper, a conversation or numbered
 * runtime calls, and then read back what a scripted screen recorded for a cell or field. Window,
 * panel and screen are shared current state, so the steps within a test build on each other.
 */
#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "runtime/core/view/panel_geometry.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/runtime/support/scripted_screen.h"

namespace runtime {
namespace {

using namespace support;
using Strings = std::vector<std::string>;

constexpr char kSource[] = R"(
panel P size=40x10 keys=Enter message="Orders" message-length=-1 color=4 focus-color=5
  text  0,0 "Name"
  group 2,0 "Box" size=20x3 border=engraved
    entry 3,1 length=4 message="Your name"
  end
  entry 6,1 length=4
end
panel OVER size=40x2
  text 0,0 "Over"
end
panel BARE size=40x10 no-display
  text  8,0 "Unseen"
end)";

int Call(FunctionCode code, Name name = {}) {
    return LinkedRuntime().callWithName(code, name);
}

// Eight value bytes fill two four-byte fields, "abcd" and "efgh". The border count tells a refresh
// of values from a full drawing: it stays at 1 until a redraw in full is asked for.
TEST(PanelDisplay, DrawsEverythingOnceAndAfterThatOnlyTheValues) {
    ConversedPanel form(kSource);
    form.values.set("abcdefgh");
    form.display();
    EXPECT_EQ((Strings{DrawnAt(0, 0).text, DrawnAt(2, 0).text, ShownText(1), ShownText(2),
                       TheScreen().messageLine}),
              (Strings{"Name", "Box", "abcd", "efgh", "Orders"}));

    form.values.set("new");
    form.display();
    EXPECT_EQ(ShownText(1), "new");
    EXPECT_EQ(DrawnAt(2, 0).bordersDrawn, 1);

    CurrentPanel().properties().redrawInFull = true;
    form.display();
    EXPECT_EQ(DrawnAt(2, 0).bordersDrawn, 2);
}

// P and OVER both write at cell 0,0. OVER wins although P was loaded again after it, so the second
// load does not move P to the end of the order. BARE has no-display and leaves its cell blank.
TEST(PanelDisplay, AWindowWhosePanelsHaveChangedDrawsThemAllInTheirOrder) {
    ConversedPanel form(kSource);
    for (const char* name : {"OVER", "BARE", "P"}) ASSERT_EQ(Call(FunctionCode::LoadPanel, name), 0);
    EXPECT_EQ(Call(FunctionCode::DisplayWindow), 0);
    EXPECT_EQ((Strings{DrawnAt(0, 0).text, DrawnAt(8, 0).text}), (Strings{"Over", ""}));
    EXPECT_EQ(CurrentPanel().name(), Name("P"));

    ASSERT_EQ(Call(FunctionCode::SelectPanel, "OVER") + Call(FunctionCode::DisplayPanel, "P"), 0);
    EXPECT_EQ(DrawnAt(0, 0).text, "Name");
}

TEST(PanelDisplay, TheMessageLineFollowsTheFocusAndIsNotDrawnTwice) {
    ConversedPanel form(kSource);
    Strings lines;
    // Takes the message line and leaves a marker in its place. If the marker is still there at the
    // next look, the line was not drawn in between, as happens when the second conversation starts
    // on the same field.
    const UserInput look = Do([&] { lines.push_back(std::exchange(TheScreen().messageLine, "(kept)")); });
    form.converse({look, key::kTab, look, key::kTab, look, key::kEnter});
    form.converse({look, key::kEnter});
    EXPECT_EQ(lines, (Strings{"Your name", "Orders", "Your name", "(kept)"}));
}

// Zero means no color of its own: an item then takes the panel's 4, and with that cleared the
// window's 6. NoFocusColor overrides even an explicit 3.
TEST(PanelDisplay, ColorsFallBackToThePanelsAndThenTheWindows) {
    ConversedPanel form(kSource);
    CurrentWindow().definition().color = 6;
    EXPECT_EQ(
        (std::vector<int>{ResolveItemColor(3), ResolveItemColor(0), GetFocusColor(3), GetFocusColor(0)}),
        (std::vector{3, 4, 3, 5}));
    CurrentPanel().properties().color = 0;
    CurrentPanel().properties().flags.set(PanelFlag::NoFocusColor);
    EXPECT_EQ((std::vector<int>{ResolveItemColor(0), GetFocusColor(3)}), (std::vector{6, 0}));
}

}  // namespace
}  // namespace runtime
