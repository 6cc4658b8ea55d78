/*
 * Drives push buttons, check boxes, radio buttons and images with real clicks and keys, and checks
 * the key, the values and the record that the program gets back. Each test builds a panel from its
 * definition and hands converse a function that plays the user; converse returns the key or event
 * that ended the wait. Fields are addressed by their number in the order of definition. The last
 * two tests open a second panel, so that a click has to switch windows first.
 */
#include "tests/runtime/window/controls/form.h"

namespace runtime {
namespace {

using namespace support;

// Asks the control for its mark, which can be checked apart from the value that the program
// receives.
bool IsChecked(HWND button) {
    return ::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The greyed button ignores its click, so the conversation goes on until the F5 button ends it.
// The record names field 1, where the typing took place, and not the button.
TEST(PushButton, AClickTakesTheInputAndReturnsTheButtonsKey) {
    ShownPanel form(Form(R"(
        edit 1,1 length=3
        button 3,1 " ~Cut & R&D " key=F5
        button 3,20 "Plain" default
        button 3,30 "Grey" key=F6 protection=greyed)"));
    const KeyCode key = form.converse([&] {
        form.user.type("abc");
        form.user.click(form.controlOf(4));
        EXPECT_TRUE(StyleOf(form.controlOf(3)) & BS_DEFPUSHBUTTON);
        form.user.click(form.controlOf(2));
    });
    EXPECT_EQ(key, key::kF1 + 4);
    EXPECT_EQ(form.values(), "abc");
    EXPECT_EQ(+form.record.ended.id, 1);
    // The tilde becomes the mnemonic mark. The ampersand between blanks is doubled, which Windows
    // draws as a single one, and the one inside "R&D" stays as it is.
    EXPECT_EQ(TextOf(form.controlOf(2)), "&Cut && R&D");

    EXPECT_EQ(form.converse([&] { form.user.click(form.controlOf(3)); }), key::kEnter);
    EXPECT_EQ(form.converse([&] { form.user.type(" "); }), key::kEnter) << "the button has kept the focus";
}

// The blank marks the first box and the click clears the second, so "NY" becomes "YN"; the
// display-only box changes nothing and does not take the focus. The three radio buttons share the
// fourth character, which goes from R to S to A.
TEST(CheckAndRadio, ClicksAndKeysChangeTheMarksAndTheValues) {
    ShownPanel form(Form(R"(
        check 1,1 "One"
        check 2,1 "Two"
        check 3,1 "Shown" protection=display
        group 5,1 size=20x3 select=single one-stop
          radio 5,1 "Road" values=R
          radio 6,1 "Sea" values=S
          radio 7,1 "Air" values=A
        end)"));
    form.setValues("NYNR");
    form.converse([&] {
        form.user.type(" ");
        form.user.click(form.controlOf(2));
        form.user.click(form.controlOf(3));
        EXPECT_EQ(form.user.focus(), form.controlOf(2));
        form.user.click(form.controlOf(5));
        // The arrow key moves just the focus; the selection stays on "Sea" until "Air" is clicked.
        form.user.press({VK_DOWN});
        EXPECT_EQ(form.user.focus(), form.controlOf(6));
        EXPECT_TRUE(IsChecked(form.controlOf(5))) << "the focus alone selects nothing";
        form.user.click(form.controlOf(6));
        form.user.press({VK_RETURN});
    });
    EXPECT_EQ(form.values(), "YNNA");

    std::string marks;
    for (FieldId id = 1; id <= 6; ++id) marks += IsChecked(form.controlOf(id)) ? 'x' : '-';
    EXPECT_EQ(marks, "x----x");
}

// The new value must already be stored when the click ends the conversation, with no further key.
TEST(CheckAndRadio, AFieldThatAsksForItReturnsWhenSelected) {
    ShownPanel form(Form("edit 1,1 length=1\ncheck 3,1 \"Urgent\" return=if-selected"));
    form.setValues(" N");
    EXPECT_EQ(form.converse([&] { form.user.click(form.controlOf(2)); }), event::kSelectionChanged);
    EXPECT_EQ(+form.record.ended.id, 2);
    EXPECT_EQ(form.values(), " Y");
}

TEST(Controls, AClickInAnotherWindowNamesItsPanelAndField) {
    ShownPanel form(
        Form("edit 1,1 length=2\nedit 3,1 length=2 width=9") +
        "panel OTHER size=20x5 row=20 column=340 window=main title=Other keys=Enter\nedit 1,1 length=2\nend");
    form.display();
    const HWND target = form.controlOf(2);
    form.open("OTHER");
    form.control.switchReporting = SwitchReporting::On;
    EXPECT_EQ(form.converse([&] { form.user.click(target); }), event::kWindowSwitched);
    EXPECT_EQ(form.control.panelName.trimmed(), "FORM");

    // Typing without another click lands in field 2, so the field clicked from the other window
    // has become the current one.
    form.converse([&] { form.user.type("ok\r"); });
    EXPECT_EQ(form.values(), "  ok");
}

TEST(Controls, AButtonOfAnotherWindowReturnsItsKeyFromItsOwnCellThoughTheWindowSwitchedFirst) {
    ShownPanel form(Form("edit 1,1 length=2\nbutton 3,10 \"Post\" key=F5\nimage 6,20 size=4x2 key=F6") +
                    "panel OTHER size=20x5 row=20 column=340 window=main title=Other keys=Enter\n"
                    "edit 1,1 length=2\nend");
    form.display();
    const struct {
        const char* button;
        POINT point;
        KeyCode key;
        // Row and column are where the control is defined, not where it was hit: the image is
        // clicked in cell 7,22 but reports 6,20.
        int row;
        int column;
    } cases[] = {
        {"push button", CenterOf(form.controlOf(2)), key::kF1 + 4, 3, 10},
        {"image", form.cell(7, 22), key::kF1 + 5, 6, 20},
    };
    form.open("OTHER");
    for (const auto& click : cases) {
        SCOPED_TRACE(click.button);
        // The round before left FORM active, so OTHER has to be made current again, or the click
        // would not switch windows. Emptying the record keeps the last round's cursor from passing
        // for this one's.
        form.library.callWithName(FunctionCode::ActivateWindow, Name("OTHER"));
        form.control.panelName = Name("OTHER");
        form.control.switchReporting = SwitchReporting::On;
        form.record = {};
        // The press switches windows and ends this wait; the release is already queued behind it, and is
        // the next conversation's, whatever handles the messages in between.
        EXPECT_EQ(form.converse([&] { form.user.click(click.point); }), event::kWindowSwitched);
        ASSERT_EQ(form.control.panelName.trimmed(), "FORM");
        EXPECT_EQ(form.converse(), click.key);
        EXPECT_EQ(form.record.cursorRow, click.row);
        EXPECT_EQ(form.record.cursorColumn, click.column);
    }
}

}  // namespace
}  // namespace runtime
