/*
 * Runs whole conversations from scripted input to check toolbars, switches between windows, and
 * help. The input goes through the same conversation the program calls, and the results are read
 * from the control block, the event record and the value area. A switch can end the conversation,
 * be passed over, or leave a key waiting for the next call, depending on the window clicked and on
 * the reporting setting. Help runs inside the conversation, which then goes on at the same field.
 */
#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/repeat/occurrences.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/window_opening.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using namespace support;
using key::kEnter;
using key::kF1;
using Strings = std::vector<std::string>;

constexpr KeyCode kF2 = kF1 + 1;
constexpr KeyCode kF3 = kF1 + 2;

// F1 is both the help key of P and a key of BAR, while F2 belongs to the button with id 9. FIRST
// and SECOND take four bytes each of the value area, so text typed into SECOND starts at offset 4.
constexpr char kWithToolbar[] = R"(
panel P size=40x10 keys=Enter help-key=F1 toolbar=BAR menu=M
  entry 1,1 name=FIRST  length=4
  entry 2,1 name=SECOND length=4
end
panel BAR size=320x28 keys=F1
  button 0,0 "Save" name=SAVE id=9 key=F2 protection=display
end
panel OTHER size=20x5 keys=Enter
  entry 1,1 length=4
  entry 2,1 name=THERE length=4
end
menu M
  item 7 "Quit" cancel
end)";

// Selects P again after opening OTHER, because the conversations that follow are to start in P.
void OpenOtherWindow() {
    Require(InitWindowFromPanel("OTHER") == Result::Ok, "open the other window");
    LinkedRuntime().callWithName(FunctionCode::SelectWindow, "P");
}

TEST(Toolbar, KeysAndMenuItemsReturnThroughTheChildsConversation) {
    ConversedPanel form(kWithToolbar);
    EXPECT_EQ(form.converse({key::kTab, "ab", SwitchTo("$par0001", 9, kF2)}), event::kToolbarKey);
    EXPECT_EQ(std::pair(+form.record.eventValue, +form.record.next.id), std::pair(+kF2, 2));
    EXPECT_EQ(form.control.panelName, Name("P"));
    EXPECT_EQ(form.values.text(), "    ab  ");
    // The toolbar's panel and P begin at the same value area, so both work on one set of values.
    EXPECT_TRUE(PanelOf(Window(2)).runtime().valueArea.start ==
                form.field(1).panel().runtime().valueArea.start);

    // Puts the menu event straight into the pending input. Item 7 is marked cancel, so the "x"
    // typed before it must not reach the values.
    const UserInput menuChoice =
        Do([] { Pending() = {.key = event::kMenuSelected, .windowSwitch = 2, .eventId = 7}; });
    EXPECT_EQ(form.converse({"x", menuChoice}), event::kMenuSelected);
    EXPECT_EQ(form.record.eventValue, 7);
    EXPECT_EQ(form.values.text(), "    ab  ") << "the item cancels";
    EXPECT_EQ(CurrentWindow().id(), 1);
}

// Neither a click without a button or key nor the help key ends the conversation. The "z" typed
// afterwards still lands in SECOND, where the cursor was before.
TEST(Toolbar, AnIdleClickOrHelpGoesBackToTheChildsField) {
    ConversedPanel form(kWithToolbar);
    EXPECT_EQ(form.converse({key::kTab, SwitchTo("$par0001"), SwitchTo("$par0001", 0, kF1), "z", kEnter}),
              kEnter);
    EXPECT_EQ(form.values.text(), "    z   ");
    EXPECT_EQ(AskedHelpTopics(), Strings{""});
}

TEST(WindowSwitch, IsReportedOnlyToAProgramThatAsks) {
    ConversedPanel form(kWithToolbar);
    OpenOtherWindow();
    // With reporting left at its default the switch is passed over, and "a" goes into SECOND of P.
    EXPECT_EQ(form.converse({key::kTab, SwitchTo("OTHER", 1), "a", kEnter}), kEnter);
    EXPECT_EQ(form.values.text(), "    a   ");

    form.control.switchReporting = SwitchReporting::On;
    EXPECT_EQ(form.converse({SwitchTo("OTHER", 2)}), event::kWindowSwitched);
    EXPECT_EQ(form.control.panelName, Name("OTHER"));
    EXPECT_EQ(form.control.nextFieldName.trimmed(), "THERE");
    EXPECT_EQ(form.control.endedFieldName.trimmed(), "SECOND");

    // A click on another window's toolbar is first a switch to that window, and then its key.
    EXPECT_EQ(form.converse({SwitchTo("$par0001", 9, kF2)}), event::kWindowSwitched);
    EXPECT_EQ(form.control.panelName, Name("P"));
    // No input is scripted here: the key was held back when the switch was reported, and this call
    // delivers it.
    EXPECT_EQ(form.converse({}), event::kToolbarKey);
    EXPECT_EQ(form.record.eventValue, kF2);
}

constexpr char kWithHelp[] = R"(
panel P size=40x10 keys=Enter help-key=F1 help-keyword=orders help-panel=NOTES
  entry 1,1 name=CITY length=6 help-key=F2 help-panel=CITIES pick-value
  entry 2,1 name=ZIP  length=6 help-key=F2
  entry 3,1 length=6 help-key=F3 help-keyword="amounts"
end
panel CITIES size=20x5 keys=Enter cancel-keys=Esc
  entry 0,0 length=6 value=Oslo
  entry 1,0 length=6 value=Bergen
end)";

// The topic is the field's keyword if it has one, as with "amounts", and otherwise the field's
// name, as with ZIP. F1 and the panel help menu item ask for the panel's keyword instead, even
// when the cursor is on field 3.
TEST(Help, ComesFromTheHelpFileAndTheConversationGoesOn) {
    ConversedPanel form(kWithHelp);
    ProvideHelpFile();
    form.converse({kF1, key::kTab, kF2, key::kTab, kF3, ChooseMenuItem(kPanelHelpMenuItem),
                   ChooseMenuItem(kHelpContentsMenuItem), kEnter});
    EXPECT_EQ(AskedHelpTopics(), (Strings{"orders", "ZIP", "amounts", "orders", ""}));
    EXPECT_EQ(form.record.next.id, 3);
}

// Tab moves to the second entry and Enter takes its value, Bergen. The second visit ends with
// Escape and leaves that value alone. The picker holds a conversation of its own, so the caller's
// switch setting has to be back in force afterwards.
TEST(Help, APickerGivesItsValueUnlessItIsCancelled) {
    ConversedPanel form(kWithHelp);
    form.control.switchReporting = SwitchReporting::On;
    form.converse({kF2, key::kTab, kEnter, kF2, key::kEscape, kEnter});
    EXPECT_EQ(common::Trimmed(form.values.text()), "Bergen");
    EXPECT_EQ(form.record.next.id, 1);
    EXPECT_EQ(OpenWindows().size(), 1u);
    EXPECT_TRUE(Conversation().returnsOnSwitch());
}

// There is neither a help file nor a panel called NOTES, so NOTES.PLD is shown in a window with
// one field per line. That is why Down reaches the second line.
TEST(Help, WithoutFileOrPanelShowsATextFile) {
    PutFile("NOTES.PLD", "first line\r\nsecond line\r\n");
    ConversedPanel form(kWithHelp);
    Strings seen;
    const UserInput look = Do([&] {
        seen.push_back(std::string(CurrentWindow().title()) + ": " +
                       std::string(common::Trimmed(common::AsText(FieldValueAddress(CurrentField())))));
    });
    form.converse({kF1, look, key::kDown, look, key::kEscape, "a", kEnter});
    EXPECT_EQ(seen, (Strings{"Help: first line", "Help: second line"}));
    EXPECT_EQ(common::Trimmed(form.values.text()), "a");
    EXPECT_EQ(OpenWindows().size(), 1u);
}

}  // namespace
}  // namespace runtime
