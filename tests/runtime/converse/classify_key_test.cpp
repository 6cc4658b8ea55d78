/*
 * Feeds single keys and events to ClassifyKey and compares the action, its flags and the key it
 * leaves behind. A panel written as text is displayed first, because the answers depend on the
 * current panel, window and field. Check selects the field for each row and then classifies,
 * without resetting the shared conversation records in between, so later checks can read what a
 * row left there.
 */
#include "runtime/core/converse/classify_key.h"

#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "tests/runtime/support/conversed_panel.h"

namespace runtime {
namespace {

using enum ActionCode;
using enum ActionFlag;
using support::AltKey;
using support::ConversedPanel;

constexpr KeyCode kF2 = key::kF1 + 1, kF3 = kF2 + 1, kF4 = kF3 + 1, kF5 = kF4 + 1, kF6 = kF5 + 1,
                  kF7 = kF6 + 1;

// Fields are numbered from 1 in the order written, so the buttons are 4 to 6. The translations are
// pairs with the result first: 322 becomes 316, which is F2, and 65, the letter A, would become 1.
// F4 is both the help key of field 1 and the key of button 6, so its meaning depends on the field.
constexpr char kSource[] = R"(
panel P size=60x20 menu=M keys=Down,10 cancel-keys=F7 help-key=F1 override-key=BackTab \
        translate-keys=1,65,316,322
  entry  1,1 length=5 help-key=F4
  check  2,1 "Check"
  entry  3,1 length=5 return=if-selected
  button 4,1 "~Save" key=F2 default
  button 5,1 "~Print" key=F3 protection=greyed
  button 6,1 "Help" key=F4
end
menu M
  item 7 "Find" key=F5
  item 8 "Quit" key=F6 cancel
end)";

struct Case {
    const char* what;
    FieldId field;
    KeyCode key;
    Action action;
    // A row that leaves this out expects the key unchanged. It must stay behind the key, from
    // which it is initialized.
    KeyCode becomes = key;
};

void Check(const std::vector<Case>& cases) {
    for (const Case& expected : cases) {
        // Field 0 cannot be selected, which gives the rows without a field.
        if (!SelectField(expected.field)) SelectNoField();
        KeyCode key = expected.key;
        // ClassifyKey may replace its argument, so it gets a copy and the row keeps the original
        // for comparison.
        const Action action = ClassifyKey(key);
        EXPECT_EQ(action.code, expected.action.code) << expected.what;
        EXPECT_EQ(action.flags.bits(), expected.action.flags.bits()) << expected.what;
        EXPECT_EQ(key, expected.becomes) << expected.what;
    }
}

TEST(ClassifyKey, FollowsThePanelsTablesButtonsAndMenu) {
    ConversedPanel form(kSource);
    form.display();
    // Needed by the F5 and F6 rows, whose keys belong to menu items.
    CurrentWindow().definition().flags.set(WindowFlag::HasMenuKeys);
    // Enter and Alt+S both end as F2, the key of the Save button, but only the mnemonic is
    // reported as a button key. The greyed Print button answers neither to its mnemonic nor to F3.
    // In field 3, which has no help key, F4 falls through to the Help button and simply returns.
    Check({
        {"a character", 1, 'x', {}},
        {"a cursor key", 1, key::kLeft, {Left, {Internal}}},
        {"up in a field", 1, key::kUp, {Up, {LeaveField}}},
        {"up without a field", 0, key::kUp, {Up, {Internal}}},
        {"a page key", 1, key::kPageDown, {PageDown, {LeaveField, Scroll}}},
        {"a cursor key that also returns", 1, key::kDown, {Down, {LeaveField, Return}}},
        {"a cancel key", 1, kF7, {None, {Return, Cancel}}},
        {"the override key", 1, key::kBackTab, {PreviousField, {LeaveField, Cancel}}},
        {"a translated key", 1, 322, {None, {Return}}, kF2},
        {"a letter never becomes a control code", 1, 'A', {}},
        {"Enter is the default button's key", 1, key::kEnter, {None, {Return}}, kF2},
        {"a mnemonic", 1, AltKey('S'), {ButtonKey, {Return}}, kF2},
        {"a greyed button's mnemonic", 1, AltKey('P'), {}},
        {"a greyed button's key", 1, kF3, {}},
        {"a menu key", 1, kF5, {MenuItem, {Return}}, event::kMenuSelected},
        {"a cancelling menu key", 1, kF6, {MenuItem, {Return, Cancel}}, event::kMenuSelected},
        {"the panel's help key", 1, key::kF1, {PanelHelp, {Return, Cancel}}},
        {"the field's help key", 1, kF4, {FieldHelp, {Return, Cancel}}},
        {"another field's help key", 3, kF4, {None, {Return}}},
        {"space in a check box", 2, key::kSpace, {SelectionChanged, {Internal}}, event::kSelectionChanged},
        {"space is typed even where selecting returns", 3, key::kSpace, {}},
        {"selecting returns", 3, event::kSelectionChanged, {SelectionChanged, {Internal, Return}}},
        {"a click is not key 10 negated", 0, event::kMouseClick, {MoveToClickedCell, {Internal}}},
        {"closing without an Esc button", 1, event::kCloseRequest, {None, {Return, Cancel}}},
        {"a double click", 1, event::kDoubleClick, {}, key::kEnter},
        {"a time-out", 1, event::kTimeout, {None, {Return}}},
        {"a mouse report that is not wanted", 1, event::kMouseReport, {}},
        {"the wait of a library without a display", 1, key::kNone, {None, {Return, Cancel}}},
    });

    // Now even a typed character ends the conversation. Insert still only toggles, and ClassifyKey
    // itself records that in the conversation.
    BoundControl().wait = WaitMode::EveryKeyReturns;
    Check(
        {{"any key", 1, 'x', {None, {Return}}}, {"but insert", 1, key::kInsert, {ToggleInsert, {Internal}}}});
    EXPECT_TRUE(Conversation().insertToggled);
}

TEST(ClassifyKey, ButtonsAndMarkedTextsStandInForEvents) {
    ConversedPanel form(R"(
panel P size=60x20 letter-mnemonics double-click-returns
  entry  1,1 length=8
  button 2,1 "Cancel" key=Esc cancel
end)");
    // The tilde marks the x, so this entry's text can be chosen by that letter. It is set before
    // the display, which shows it.
    form.values.set("E~xit");
    form.display();
    // A button event stands for this value, so kButtonValue becomes 500.
    Pending().eventValue = 500;
    // The Cancel button has the key Esc, so a close request turns into Esc; without such a button
    // it stays an event. The letters are tried in field 2, a button, since an entry would take
    // them as typing.
    Check({
        {"closing is Esc", 1, event::kCloseRequest, {None, {Return, Cancel}}, key::kEscape},
        {"a button's value", 1, event::kButtonValue, {ButtonKey}, 500},
        {"a double click", 1, event::kDoubleClick, {None, {Return}}},
        {"an unmarked letter", 2, 'e', {}},
        {"a marked letter", 2, 'X', {GoToClickedField, {LeaveField}}, event::kMouseClick},
    });
    // The action does not name the field that the marked letter stands for; it is left here, and
    // is the entry, field 1.
    EXPECT_EQ(Conversation().clickedField, 1);
    EXPECT_EQ(Pending().key, key::kEnter);
}

}  // namespace
}  // namespace runtime
