/*
 * Drives list boxes and combo boxes as a user would and compares three views of them: the entries
 * in the window, the selection, and the value the program gets back. Values are strings in which
 * the fields follow one another at fixed lengths, so blanks in the expected texts count. Most
 * tests set values, converse while a lambda plays the user, and read the values afterwards. Two
 * tests call the library directly with packed blocks, whose length words tell it where the parts
 * lie.
 */
#include "runtime/core/records/field_record.h"
#include "tests/runtime/window/controls/form.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using namespace support;
using Texts = std::vector<std::string>;

// Works for a combo box too when CB_GETCOUNT and CB_GETLBTEXT are passed, as the two kinds of
// window have different message numbers.
Texts EntriesOf(HWND control, UINT countMessage = LB_GETCOUNT, UINT textMessage = LB_GETTEXT) {
    Texts entries(::SendMessageA(control, countMessage, 0, 0));
    for (std::size_t index = 0; index < entries.size(); ++index) {
        char text[MAX_PATH] = "";
        ::SendMessageA(control, textMessage, index, reinterpret_cast<LPARAM>(text));
        entries[index] = text;
    }
    return entries;
}

POINT EntryNamed(HWND list, const char* name) {
    // The start index of -1 makes the search begin at the top. A name that is missing gives
    // LB_ERR, which is -1, and fails the check below.
    const int index = ::SendMessageA(list, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(name));
    EXPECT_GE(index, 0) << name;
    return EntryOf(list, index);
}

#pragma pack(push, 1)
/// The block of the field codes, as far as the field's value.
struct FieldBlock {
    std::int16_t returnCode = 0;
    // The first length counts the length words and the value length after them: 12 + 2 = 14 bytes.
    // The last two words are not named here and so are 0.
    std::uint16_t lengths[6]{sizeof lengths + sizeof valueLength, sizeof layout, sizeof attributes,
                             sizeof value};
    // Holds the full 12 on the way in; after a read it tells how much of the value counts.
    std::uint16_t valueLength = sizeof value;
    FieldLayout layout{};
    FieldAttributes attributes{};
    common::PaddedText<12> value{""};
};

/// The block of `set-property` for one 16-bit number of a field's record.
struct PropertyBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof id, sizeof descriptor, sizeof value};
    FieldId id;
    common::PaddedText<16> descriptor;
    common::PaddedText<7> value;
};
#pragma pack(pop)

/// Addresses one 16-bit number of a field's numbers part, at `offset`, in the number format.
std::string NumberDescriptor(std::size_t offset) {
    // An offset of 24 gives "FN 0002400002N". The offset must fit five digits, since the number of
    // zeros to add is computed without a sign.
    std::string digits = std::to_string(offset);
    return "FN " + std::string(5 - digits.size(), '0') + digits + "00002N";
}

TEST(ListBox, ClicksAndKeysSelectAndTabsComeBackAsBlanks) {
    // The entries are as long as the longest item, 5, 6 and 3 characters, which makes a value of
    // 14. In the tabbed list two blanks become one tab and the text is padded again to 6: "a   b"
    // is shown as "a", tab, blank, "b" and two blanks.
    ShownPanel form(Form(R"(
        list 1,1 items=pear,apple,fig sorted
        list 1,20 items="z  top","a   b" format=tabs border=thin-3d
        list 9,1 items=one,two height=0.2)"));
    form.setValues("pear ");
    form.converse([&] {
        // Sorting puts "pear" last, at index 2, so one step up from it reaches "fig".
        EXPECT_EQ(::SendMessageA(form.controlOf(1), LB_GETCURSEL, 0, 0), 2);
        form.user.press({VK_UP});
        form.user.click(EntryOf(form.controlOf(2), 1));
        form.user.press({VK_F2});
    });
    EXPECT_EQ(form.values(), "fig  a   b    ");
    EXPECT_EQ(EntriesOf(form.controlOf(1)), (Texts{"apple", "fig  ", "pear "}));
    EXPECT_EQ(EntriesOf(form.controlOf(2)), (Texts{"z\ttop ", "a\t b  "}));

    // A height of 0.2 rows is less than an entry needs, yet the list must still be tall enough to
    // show one.
    const RECT flat = ScreenRectOf(form.controlOf(3));
    EXPECT_GE(flat.bottom - flat.top, ::SendMessageA(form.controlOf(3), LB_GETITEMHEIGHT, 0, 0));
}

TEST(ListBox, ADoubleClickChoosesAndReturns) {
    ShownPanel form(Form("edit 9,1 length=1\nlist 1,1 items=one,two", "double-click-returns"));
    EXPECT_EQ(form.converse([&] { form.user.doubleClick(EntryOf(form.controlOf(2), 1)); }),
              event::kDoubleClick);
    // The leading blank is the edit field of length 1, which was left empty.
    EXPECT_EQ(form.values(), " two");
}

TEST(ListBox, SeveralEntriesAreSelectedByTheProgramAndReadBack) {
    ShownPanel form(Form("list 1,1 items=one,two,six,ten multiple"));
    form.display();
    // The value is read in steps of 3, the length of the items: "ten" selects an entry, while
    // "not" matches none and is passed over.
    FieldBlock block{.layout{.head{.id = 1}}, .value{"tennot"}};
    ASSERT_EQ(form.library.call(FunctionCode::DisplayField, &block), 0);
    form.converse([&] {
        // Control adds "two" to the selection instead of replacing it. The text read back follows
        // the order of the list, not that of selecting, hence "twoten".
        form.user.clickHolding(VK_CONTROL, EntryOf(form.controlOf(1), 1));
        form.user.press({VK_F2});
    });
    ASSERT_EQ(form.library.call(FunctionCode::ReadFieldText, &block), 0);
    EXPECT_EQ(block.value.whole().substr(0, block.valueLength), "twoten");
}

TEST(ListBox, ListsFilesDirectoriesAndFonts) {
    ShownPanel form(Form(R"(
        list 1,1 items=FILELIST length=12 program-length=20 sorted
        list 1,20 items=DIRLIST length=12 program-length=20 sorted
        list 1,40 items=FONTLIST length=32 width=18 sorted)"));
    // The parent is made first, because CreateDirectoryA makes just the last part of a path and &&
    // evaluates from the left. The files must exist before the lists are filled.
    ASSERT_TRUE(::CreateDirectoryA("top", nullptr) && ::CreateDirectoryA("top\\inner", nullptr));
    for (const char* name : {"top\\a.txt", "top\\b.txt", "top\\c.dat"}) PutFile(name, "");
    // The value says what to list: a pattern in the first 20 characters, which leaves out c.dat,
    // and a directory in the next 20.
    form.setValues("top\\*.txt           top\\");

    form.converse([&] {
        EXPECT_EQ(EntriesOf(form.controlOf(1)), (Texts{"a.txt", "b.txt"}));
        form.user.click(EntryNamed(form.controlOf(1), "b.txt"));
        form.user.click(EntryNamed(form.controlOf(2), "[inner]"));
        form.user.press({VK_F2});
    });
    // Afterwards the same areas hold the choice with its path in front, "top\b.txt" padded to 20,
    // and a directory ends in a backslash.
    EXPECT_EQ(form.values().substr(0, 40), "top\\b.txt           top\\inner\\          ");
    EXPECT_FALSE(EntriesOf(form.controlOf(3)).empty());

    form.converse([&] {
        form.user.click(EntryNamed(form.controlOf(2), "[-c-]"));
        form.user.press({VK_F2});
    });
    // A drive, shown as "[-c-]", comes back as its root directory.
    EXPECT_EQ(form.values().substr(20, 4), "c:\\ ");
}

TEST(ListBox, AnItemLengthOfZeroGivesAnEmptyList) {
    ShownPanel form(Form("edit 1,1 length=1"));
    FieldId id = 1;
    for (const ControlType kind : {ControlType::ListBox, ControlType::ComboBox}) {
        // Braced initialisers run from left to right, so the column is computed with the raised
        // id: column 20 for field 2 and 30 for field 3.
        FieldBlock block{.layout{.head{.id = ++id, .row = 3, .column = static_cast<std::int16_t>(id * 10)},
                                 .width = 80,
                                 .height = 40},
                         .attributes{.controlType = kind},
                         .value{"some items"}};
        // The definition has to come before the property is set, since defining the field would
        // raise a zero length again.
        ASSERT_EQ(form.library.call(FunctionCode::SetFieldDef, &block), 0);
        // A definition makes the item length at least 1; a stored record or a changed byte need not.
        PropertyBlock zeroItemLength{
            .id = id, .descriptor{NumberDescriptor(offsetof(FieldLayout, itemLength))}, .value{"00000  "}};
        ASSERT_EQ(form.library.call(FunctionCode::SetProperty, &zeroItemLength), 0);
    }
    form.display();
    ASSERT_TRUE(form.controlOf(2) && form.controlOf(3));
    // The value has ten characters, but with an entry length of zero it must not be split into any
    // entries.
    EXPECT_EQ(EntriesOf(form.controlOf(2)), Texts{});
    EXPECT_EQ(EntriesOf(form.controlOf(3), CB_GETCOUNT, CB_GETLBTEXT), Texts{});
}

TEST(ComboBox, TakesTypingAndAChoiceFromItsList) {
    // The values have 5 and 2 characters, after the longest items "green" and "kg", so "pink lb"
    // is "pink " followed by "lb".
    ShownPanel form(Form(R"(
        combo 1,1 items=red,green,blue sorted
        combo 1,20 items=kg,lb,oz type=choice width=12 color=2)"));
    form.setValues("red  oz");
    form.converse([&] {
        EXPECT_EQ(TextOf(form.controlOf(2)), "oz");
        form.user.type("pink");
        form.user.click(ScreenPoint(form.controlOf(2), 10, 10));
        // The open list of a combo box is a window of its own, whose handle comes from
        // GetComboBoxInfo. The call needs cbSize filled in beforehand.
        COMBOBOXINFO parts{.cbSize = sizeof parts};
        ::GetComboBoxInfo(form.controlOf(2), &parts);
        form.user.click(EntryOf(parts.hwndList, 1));
        form.user.press({VK_F2});
    });
    EXPECT_EQ(form.values(), "pink lb");
    EXPECT_EQ(EntriesOf(form.controlOf(1), CB_GETCOUNT, CB_GETLBTEXT), (Texts{"blue ", "green", "red  "}));

    // The choice that was shown must not come back when the program has cleared it.
    form.setValues("");
    form.converse([&] { form.user.press({VK_F2}); });
    EXPECT_EQ(form.values(), "       ");
}

}  // namespace
}  // namespace runtime
