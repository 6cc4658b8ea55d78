/*
 * Drives edit controls, combo boxes, buttons, check boxes, scroll bars, lists and images through
 * scripted conversations and checks what reaches the program. A test builds a ConversedPanel from
 * Form source, fills form.values and form.selections, and passes converse a script of texts, keys
 * and Do steps. The Do steps run while the panel still has the input, so they can inspect or
 * change a control in mid-conversation. Afterwards the key that converse returned and the bytes
 * left in both areas are compared.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/core/base/file_layer.h"
#include "runtime/fields/input/images.h"
#include "tests/runtime/input/form.h"

namespace runtime {
namespace {

using support::ControlOf;
using support::ConversedPanel;
using support::Do;

constexpr KeyCode kF2 = key::kF1 + 1;

TEST(EditControls, TextIsValidatedStoredAndShownFormatted) {
    ConversedPanel form(Form("edit 1,1 numeric picture=ZZ9.99\nedit 2,1 length=4 required"));
    form.values.set("01250");
    // The stored 01250 shows as " 12.50" under ZZ9.99. The selection spans all six places, the
    // leading blank included.
    const auto expectAllSelected = Do([] { EXPECT_EQ(ControlOf(1).textSelection.length, 6); });
    // 12345 has too many whole digits for ZZ9, so Tab is refused. 7.5 is accepted, shown with two
    // decimals and stored as 00750. The first Enter is refused because control 2 is still empty.
    form.converse({expectAllSelected, TypeInto(1, "12345"), key::kTab, TypeInto(1, "7.5"),
                   key::kControlIsFull, ExpectShown(1, "  7.50"), key::kEnter, TypeInto(2, "ok"),
                   key::kEnter});

    EXPECT_EQ(form.values.text(), "00750ok  ");
    EXPECT_EQ(support::ShownMessages(), (std::vector<std::string>{"Input error: Input exceeds field size",
                                                                  "Input error: Input is required"}));

    // Escape drops the typed text both from the program's area and from the display.
    form.converse({TypeInto(2, "no"), key::kEscape});
    EXPECT_EQ(form.values.text(), "00750ok  ");
    EXPECT_EQ(support::ShownText(2), "ok");
}

TEST(EditControls, MultiLineControlKeepsEnterAndComboBoxGivesItsText) {
    ConversedPanel form(Form("edit 1,1 length=600 size=20x4 usage=multi-line\ncombo 6,1 items=Red,Green"));
    // Five characters and 590 more make 595 of the field's 600, so five blanks precede the combo
    // box's text, itself padded to the length of Green.
    const std::string lines = "one\r\n" + std::string(590, 'x');
    form.converse({TypeInto(1, lines), key::kEnter, key::kTab, TypeInto(2, "Blue"), key::kEnter});
    EXPECT_EQ(form.values.text(), lines + "     Blue ");
}

TEST(Buttons, TheFocusedButtonTakesEnterAndTheDefaultLook) {
    ConversedPanel form(Form(R"(
        entry 1,1 length=2
        button 3,1 "~OK" key=F2 default
        button 3,12 "~Print" key=F10
        button 3,24 "~Void" key=F1 protection=greyed)"));
    const auto expectDefault = [](FieldId id) {
        return Do([=] {
            EXPECT_EQ(ControlOf(2).isDefaultButton, id == 2);
            EXPECT_EQ(ControlOf(3).isDefaultButton, id == 3);
        });
    };
    // Two Tabs go from the entry past OK to Print. The focused button takes over the default look,
    // and Enter then returns its key, not that of OK.
    EXPECT_EQ(form.converse({expectDefault(2), key::kTab, key::kTab, expectDefault(3), key::kEnter}),
              key::kF10);
    // Had v pressed the greyed Void button, F1 would have come back; the conversation runs on
    // until o presses OK.
    EXPECT_EQ(form.converse({"xvo"}), kF2);
    EXPECT_EQ(form.record.next.id, 2);
}

TEST(Buttons, SpaceAndItsMnemonicToggleACheckBox) {
    ConversedPanel form(Form("check 1,1 \"~Paid\""));
    form.values.set("N");
    form.selections.set();
    form.converse({"p", key::kEnter});
    // The first character is the value area's, the second the selection area's; both must change
    // together.
    EXPECT_EQ(form.values.text() + form.selections.text(), "Yy");
    EXPECT_TRUE(ControlOf(1).checked);

    // The x toggles nothing and the blank toggles once, hence the return to N.
    form.converse({"x ", key::kEnter});
    EXPECT_EQ(form.values.text() + form.selections.text(), "Nn");
}

TEST(ScrollBars, PositionStaysWithinItsRange) {
    ConversedPanel form(Form("vscroll 1,1 size=2x8 program-length=3"));
    form.values.set("098");
    // Steps of one from 098 give 099 and 100; the third is held at 100, so the step left ends at
    // 099. Without the limit the result would be 100.
    form.converse({key::kRight, key::kRight, key::kRight, key::kLeft, key::kEnter});
    EXPECT_EQ(form.values.text(), "099");

    // The value area still holds 099, but the position 7 set here wins, and one step makes it 8.
    form.selections.set("\x07");
    form.converse({key::kRight, key::kEnter});
    EXPECT_EQ(form.values.text() + form.selections.text(), "008\x08");
    EXPECT_EQ(ControlOf(1).position, 8);
}

TEST(ListSources, ChosenEntryReachesTheProgramAsAPath) {
    std::filesystem::create_directories("data");
    const std::string here = FileGetDirectory();
    // A chosen directory comes back with a closing backslash, ".." drops the last directory, a
    // drive replaces the whole path and a font name passes unchanged.
    const struct {
        std::string source, path, entry, chosen;
    } examples[] = {
        {"FILELIST", R"(C:\DATA\*.DAT)", "A.DAT", R"(C:\DATA\A.DAT)"},
        {"DIRLIST", R"(C:\DATA\)", "OLD", R"(C:\DATA\OLD\)"},
        {"DIRLIST", R"(C:\DATA\OLD\)", "..", R"(C:\DATA\)"},
        {"DIRLIST", R"(data\)", "..", here + '\\'},
        {"DIRLIST", R"(C:\DATA\)", "d:", R"(d:\)"},
        {"FONTLIST", "Arial", "Courier", "Courier"},
    };
    for (const auto& example : examples) {
        ConversedPanel form(Form("list 1,1 size=20x5 length=200 items=" + example.source));
        form.values.set(example.path);
        // The test fills the list itself, so the result does not depend on the files of the
        // machine.
        const auto fill = Do([&] { ControlOf(1).items = {example.entry}; });
        // Escape does not undo a pick, unlike text typed into an edit control.
        form.converse({fill, Pick(1, 0), key::kEscape});
        EXPECT_EQ(common::Trimmed(form.values.text()), example.chosen);
        EXPECT_EQ(FileGetDirectory(), here);
    }
}

TEST(Images, ShowTheProgramsNameAndFollowTheMouse) {
    ConversedPanel form(Form(R"(
        image 1,1 size=4x2 item-length=8 length=8 program-length=8 key=F2
        image 1,8 size=4x2 value="        UP.BMP      DOWN.BMP"
        image 1,16 size=4x2 type=check value="        TICK.BMP" values=Y,N)"));
    form.values.set("CAT.BMP");
    form.selections.set();
    EXPECT_EQ(form.converse({key::kSpace}), kF2);
    EXPECT_EQ(support::ShownText(1), "CAT.BMP");

    form.values.set("DOG.BMP");
    // A new name in the program's area has to cause repainting, which the greater count after
    // display proves.
    const int invalidations = support::TheScreen().invalidations;
    form.display();
    EXPECT_GT(support::TheScreen().invalidations, invalidations);

    PressImageField(form.field(2), true);
    EXPECT_TRUE(support::ShownText(2).starts_with("DOWN.BMP"));
    PressImageField(form.field(2), false);
    EXPECT_TRUE(support::ShownText(2).starts_with("UP.BMP"));

    PressImageField(form.field(3), false);
    EXPECT_TRUE(ControlOf(3).checked);
    EXPECT_EQ(form.selections.text().back(), 'y');
}

}  // namespace
}  // namespace runtime
