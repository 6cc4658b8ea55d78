/*
 * Checks edit fields as real Windows controls: what typing, clicks and tabs do to them, which
 * styles and sizes they get, and what the program finds in its values afterwards. Most tests set
 * the values as one string, in which the fields lie one behind the other at their full length.
 * They then play the user inside converse and compare the control's text during it and the values
 * after it. The last two tests set PLDEDT=2, under which typing overwrites and skips in the manner
 * of a terminal.
 */
#include <windows.h>

#include <commctrl.h>

#include <string>

#include "tests/runtime/window/controls/form.h"

namespace runtime {
namespace {

using namespace support;

// The values are 6, 6, 4 and 12 characters long. Enter inside the multi-line field adds a line
// break instead of ending the conversation, so F2 has to end it, and the break takes two of the
// twelve characters: "one\r\ntwo" and four blanks.
TEST(EditControl, TakesTypingClicksAndTabsAndShowsTheStoredValue) {
    ShownPanel form(Form(R"(
        edit 1,1 length=6 case=upper
        edit 3,1 numeric picture="Z,ZZ9.99" justify=right
        edit 5,1 length=4 protection=display
        edit 7,1 length=12 size=20x3 usage=multi-line)"));
    form.setValues("old   000000keep");

    const KeyCode key = form.converse([&] {
        form.user.type("new\t1234.5");
        form.user.click(form.controlOf(3));
        EXPECT_EQ(form.user.focus(), form.controlOf(2)) << "a display-only field gives the focus back";
        form.user.click(form.controlOf(4));
        // Leaving the field formats it, so "1234.5" is already shown edited while the conversation
        // is still running.
        EXPECT_EQ(TextOf(form.controlOf(2)), "1,234.50");
        form.user.type("one\rtwo");
        form.user.press({VK_F2});
    });
    EXPECT_EQ(key, key::kF1 + 1);
    EXPECT_EQ(+form.record.ended.id, 4);
    EXPECT_EQ(form.values(), "NEW   123450keepone\r\ntwo    ");
}

// The field shows 60 columns but holds 500 characters, so typing has to work beyond the visible
// width up to the very last place.
TEST(EditControl, GivesBackEveryCharacterOfTheLongestLine) {
    ShownPanel form(Form("edit 1,1 length=500 width=60"));
    // The last of the 500 characters typed.
    form.setValues(std::string(499, 'a'));
    form.converse([&] {
        form.user.press({VK_END});
        form.user.type("z");
        form.user.press({VK_RETURN});
    });
    EXPECT_EQ(form.values(), std::string(499, 'a') + "z");
}

// 77 is outside 1 to 20, so a click on the next field leads nowhere. The cancel button gets
// through, and the program keeps its old "05" because refused text is not stored.
TEST(EditControl, InvalidInputKeepsTheFocusAgainstAClickButNotAgainstACancelButton) {
    ShownPanel form(Form(R"(
        edit 1,1 numeric picture=99 range=1,20 value=5
        edit 3,1 length=2
        button 5,1 "Cancel" key=Esc cancel)",
                         "show-input-errors=no"));
    form.setValues("05");
    const KeyCode key = form.converse([&] {
        form.user.type("77");
        form.user.click(form.controlOf(2));
        EXPECT_EQ(form.user.focus(), form.controlOf(1));
        form.user.click(form.controlOf(3));
    });
    EXPECT_EQ(key, key::kEscape);
    EXPECT_EQ(form.values(), "05  ");
}

TEST(EditControl, StylesAndHeightsFollowTheDefinitionAndASecretIsNeverMultiLine) {
    // Just these style bits are compared; the others that a control may carry do not matter here.
    constexpr DWORD kWatched =
        ES_MULTILINE | ES_PASSWORD | ES_RIGHT | ES_CENTER | ES_WANTRETURN | ES_READONLY | WS_VSCROLL;
    const struct {
        std::string properties;
        DWORD style;
        int height;
    } cases[] = {
        {"", 0, 19},
        {"border=default", 0, 24},
        {"border=thin-3d height=2", 0, 33},
        {"justify=right", ES_RIGHT | ES_MULTILINE, 19},
        {"usage=scrolling height=2", ES_MULTILINE | ES_WANTRETURN | WS_VSCROLL, 32},
        {"usage=multi-line protection=protected", ES_MULTILINE | ES_READONLY, 19},
        {"protection=secure justify=right", ES_PASSWORD | ES_RIGHT, 19},
        {"protection=secure usage=scrolling", ES_PASSWORD, 19},
    };
    std::string items;
    int row = 0;
    for (const auto& edit : cases)
        items += "edit " + std::to_string(row += 2) + ",1 length=9 " + edit.properties + "\n";
    ShownPanel form(Form(items));
    form.display();

    FieldId id = 0;
    for (const auto& edit : cases) {
        const HWND control = form.controlOf(++id);
        const RECT area = ScreenRectOf(control);
        EXPECT_EQ(StyleOf(control) & kWatched, edit.style) << edit.properties;
        EXPECT_EQ(area.bottom - area.top, edit.height) << edit.properties;
        EXPECT_EQ(area.top, ScreenPoint(form.frame(), 0, id * 32).y) << edit.properties;
    }
}

// The field shows 82 as E9, but C5 is a line-drawing character in the IBM set. Reading the shown
// text back could change such bytes, so an untouched field must leave the value as the program set
// it. The seventh byte belongs to the second field.
TEST(EditControl, ShowingATranslatedTextLeavesTheProgramsBytesAlone) {
    ShownPanel form(Form("edit 1,1 length=6 size=20x2 usage=multi-line\nedit 4,1 length=1"), "PLDIBM=1");
    const std::string withBoxCharacter = "caf\x82\xC5 x";
    form.setValues(withBoxCharacter);
    form.display();
    EXPECT_EQ(TextOf(form.controlOf(1)).substr(0, 4), "caf\xE9");
    EXPECT_EQ(form.values(), withBoxCharacter);
}

TEST(EditControl, AnUpDownControlChangesTheValueWithinTheFieldsDigits) {
    ShownPanel form(Form(R"(
        edit 1,1 numeric picture=9(5) usage=spin border=default width=9
        edit 3,1 numeric picture=9(3) usage=spin
        edit 5,1 numeric picture=9(12) usage=spin)"));
    form.setValues("00999000000000000000");
    const auto upDownOf = [&](FieldId id) { return ::GetDlgItem(form.frame(), 2000 + id); };
    form.converse([&] {
        // A point near the top of the control hits its upper arrow; two clicks take 00999 to
        // 01001, with the leading zero kept.
        form.user.click(ScreenPoint(upDownOf(1), 10, 4));
        form.user.click(ScreenPoint(upDownOf(1), 10, 4));
        form.user.press({VK_RETURN});
    });
    EXPECT_EQ(form.values().substr(0, 5), "01001");

    // The upper limit is the largest number that the digits can hold, 99999 for five and 999 for
    // three. Twelve digits exceed the control's 32-bit range, so the limit stops at INT32_MAX.
    for (const auto& [id, expected] : {std::pair{1, 99999}, {2, 999}, {3, INT32_MAX}}) {
        int highest = 0;
        ::SendMessageA(upDownOf(id), UDM_GETRANGE32, 0, reinterpret_cast<LPARAM>(&highest));
        EXPECT_EQ(highest, expected);
    }
}

// Typing overwrites at first, so X replaces a. The first Insert makes Y push the rest along, and
// the second returns to overwriting, so that "123" fills places three to five. The full field then
// passes the focus on. The second field has no-skip: it keeps the focus when full, and the s finds
// no room.
TEST(EditEmulation, OverwritesKeepsToTheLengthAndSkipsWhenFull) {
    ShownPanel form(Form("edit 1,1 length=5 width=12\nedit 3,1 length=3 width=12 usage=no-skip"), "PLDEDT=2");
    form.setValues("abcd");
    form.converse([&] {
        form.user.press({VK_HOME});
        form.user.type("X");
        EXPECT_EQ(TextOf(form.controlOf(1)), "Xbcd");
        form.user.press({VK_INSERT});
        form.user.type("Y");
        EXPECT_EQ(TextOf(form.controlOf(1)), "XYbcd");
        form.user.press({VK_INSERT});
        form.user.type("123");
        EXPECT_EQ(form.user.focus(), form.controlOf(2));
        form.user.type("pqrs\r");
    });
    EXPECT_EQ(form.values(), "XY123pqr");
}

// The field starts as 01/01/2026. The 3 goes behind the slash and replaces the first digit of the
// day. Backspace leaves a blank instead of closing the gap, so the literals and the year stay in
// place, and the 2 typed later lands in that blank.
TEST(EditEmulation, TypingPassesOverTheLiteralsOfADateAndBackspaceBlanks) {
    ShownPanel form(Form("edit 1,1 date picture=MM/DD/YYYY width=14 usage=no-skip"), "PLDEDT=2");
    form.setValues("20260101");
    form.converse([&] {
        form.user.type("123");
        EXPECT_EQ(TextOf(form.controlOf(1)), "12/31/2026");
        form.user.press({VK_BACK});
        EXPECT_EQ(TextOf(form.controlOf(1)), "12/ 1/2026");
        form.user.press({VK_LEFT});
        form.user.type("2");
        EXPECT_EQ(TextOf(form.controlOf(1)), "12/21/2026");
        form.user.press({VK_RETURN});
    });
    EXPECT_EQ(form.values(), "20261221");
}

}  // namespace
}  // namespace runtime
