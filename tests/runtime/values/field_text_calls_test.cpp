/*
 * Calls the functions that take a single field's block, as a program would, and checks the result
 * code, the screen and the program's areas. `ValueBlock`, `ReadText` and `Highlight` build the
 * blocks, and the `ConversedPanel` of each test supplies the current panel. Its value area is
 * registered from the start, so a test about values that come from the block must first call
 * `DropValueArea`.
 */
#include <gtest/gtest.h>

#include "runtime/core/records/groups.h"
#include "runtime/fields/values/field_values.h"
#include "tests/runtime/items/item_blocks.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/runtime/support/scripted_screen.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using support::ControlOf;
using support::ConversedPanel;
using support::DrawnFor;
using support::ShownText;

// The value is the last of the block's three texts. With an id of 0, the name in the attributes
// finds the field.
Block ValueBlock(FieldId id, std::int16_t occurrence, const std::string& value,
                 const FieldAttributes& attributes = {}) {
    return FieldBlock({.head = {.id = id, .occurrence = occurrence}}, attributes,
                      FieldTexts({"", "", value}));
}

/// Nothing when the call fails.
std::optional<std::string> ReadText(FieldId id, std::int16_t occurrence = 0) {
    constexpr std::size_t kRoom = 8;
    // The question marks show whether the call fills the whole room: after a short value they must
    // have become blanks. Longer values are cut to eight characters.
    Block block = ValueBlock(id, occurrence, std::string(kRoom, '?'));
    if (block.call(FunctionCode::ReadFieldText) != 0) return std::nullopt;
    const std::string text = block.text(FieldText::Value);
    EXPECT_EQ(block.variable(), text + std::string(kRoom - text.size(), ' '));
    return text;
}

int Highlight(FieldId id, std::int16_t occurrence, ColorNumber color) {
    // The offset counts from 0 and the length is 2, so in "140" the mark covers "40".
    const FieldLayout layout{.head = {.id = id, .occurrence = occurrence, .programOffset = 1},
                             .programLength = 2};
    return FieldBlock(layout, {.color = color}).call(FunctionCode::HighlightFieldText);
}

void DropValueArea() {
    // Unregisters the area of the current panel only; the form's own bytes remain.
    CurrentPanel().runtime().valueArea = {};
}

TEST(FieldTextCalls, TheBlocksValueIsShownAndKeptOnlyWithoutAValueArea) {
    ConversedPanel form("panel P size=40x9\n entry 1,1 name=NAME length=4\n check 2,1 \"x\"\n end",
                        "PLDIBM=1");
    // Four bytes for the entry and one for the check button.
    form.values.set("areaN");
    form.selections.set("yn");
    Block byName = ValueBlock(0, 0, "caf\x82", {.name = "NAME", .color = 5});
    EXPECT_EQ(byName.call(FunctionCode::DisplayField), 0);
    // The area wins over the block while it is registered.
    EXPECT_EQ(ShownText(1), "area");

    DropValueArea();
    EXPECT_EQ(byName.call(FunctionCode::DisplayField), 0);
    EXPECT_EQ(DrawnFor(1).look.color, 5);
    EXPECT_EQ(ValueBlock(1, 0, "abc").call(FunctionCode::DisplayField), 0);
    // The value kept by the call before is still shown, not this block's "abc". With `PLDIBM=1`
    // the program's \x82 appears as \xE9, and is read back as \x82.
    EXPECT_EQ(ShownText(1), "caf\xE9");
    EXPECT_EQ(ReadText(1), "caf\x82");

    EXPECT_EQ(ValueBlock(2, 0, "Y", {.protection = Protection::Greyed}).call(FunctionCode::DisplayField), 0);
    EXPECT_TRUE(ControlOf(2).checked);
    EXPECT_EQ(ControlOf(2).state, display::ControlState::Disabled);
    // The check button was set from the block, yet the program's selection bytes are unchanged.
    EXPECT_EQ(form.selections.text(), "yn");
    // The panel has no field 9.
    EXPECT_EQ(ValueBlock(9, 0, "").call(FunctionCode::DisplayField), 1);
}

TEST(FieldTextCalls, AValueThatFindsNoRoomIsReported) {
    ConversedPanel form(R"(
        panel P size=40x9
          edit 1,1 length=32700 usage=multi-line
          edit 2,1 length=32700 usage=multi-line
        end)");
    DropValueArea();
    EXPECT_EQ(ValueBlock(1, 0, std::string(32700, 'a')).call(FunctionCode::DisplayField), 0);
    // The first value leaves too little room for another of this length. The call answers 3 and
    // the field stays empty, while the first value is unharmed.
    EXPECT_EQ(ValueBlock(2, 0, std::string(32700, 'b')).call(FunctionCode::DisplayField), 3);
    // Only the room in the block limits this; the next line checks the whole value.
    EXPECT_EQ(ReadText(1), "aaaaaaaa");
    EXPECT_EQ(GetFieldValueText(form.field(1)).text, std::string(32700, 'a'));
    EXPECT_EQ(GetFieldValueText(form.field(2)).text, "");
}

TEST(FieldTextCalls, AnImageIsReloadedAndAFontIsSelectedByName) {
    ConversedPanel form(R"(
        panel P size=40x9
          image 1,1 value="        logo.bmp"
          list 2,1 items=FONTLIST
        end)");
    form.display();
    // Cleared so that only loading the image again can bring its name back.
    ControlOf(1).text.clear();
    EXPECT_EQ(ValueBlock(1, 0, "", {.protection = Protection{'r'}}).call(FunctionCode::DisplayField), 0);
    EXPECT_EQ(support::TheScreen().unloadedImages, std::vector<std::string>{"logo.bmp"});
    EXPECT_EQ(ShownText(1), "logo.bmp");

    // The control's model has no fonts of its own, so the test supplies the list.
    ControlOf(2).items = {"Arial", "Courier"};
    form.values.set("Courier");
    EXPECT_EQ(ValueBlock(2, 0, "").call(FunctionCode::DisplayField), 0);
    EXPECT_EQ(ReadText(2), "Courier");
}

TEST(FieldTextCalls, EachKindOfFieldIsRead) {
    ConversedPanel form(R"(
        panel P size=40x20
          entry 0,0 length=10
          edit 1,0 length=3 usage=multi-line
          check 2,0 "x"
          list 3,0 items=one,two,six multiple
          button 9,0 "OK"
        end)",
                        "PLDIBM=1");
    // Ten bytes for the entry, three for the edit field and one for the check button. The literal
    // is split because the digits would otherwise belong to the hexadecimal escape.
    form.values.set(
        "\xC4"
        "123456789abcY");
    form.display();
    // Typed but not yet stored: reading must take the control's text, not the "abc" in the area,
    // and convert it for the program.
    ControlOf(2).type("caf\xE9");
    EXPECT_EQ(ReadText(1),
              "\xC4"
              "1234567");
    EXPECT_EQ(ReadText(2), "caf\x82");
    EXPECT_EQ(ReadText(3), "Y");
    // The button is field 5 and has no value, which is not a failure; field 6 does not exist,
    // which is.
    EXPECT_EQ(ReadText(5), "");
    EXPECT_EQ(ReadText(6), std::nullopt);

    // Items may be given in any order and are read in the list's order: "sixone" comes back as
    // "onesix". The explicit lengths keep the null bytes, at which a plain literal would end.
    const std::pair<std::string, std::string> selections[] = {
        {"sixone", "onesix"}, {std::string("\0\0\0\xFF", 4), "onetwo"}, {std::string("\xFF  \0", 4), ""}};
    for (const auto& [given, read] : selections) {
        EXPECT_EQ(ValueBlock(4, 0, given).call(FunctionCode::DisplayField), 0);
        EXPECT_EQ(ReadText(4), read);
    }
}

TEST(FieldTextCalls, AMarkScrollsToItsRowAndStaysWithIt) {
    ConversedPanel form(
        "panel P size=40x12\n repeat 0,0 size=20x10 rows=50\n entry 0,0 length=3\n end\n end");
    std::string rows;
    // Each row holds its number plus 100 in three characters, so a shown text tells its row: "140"
    // is row 40.
    for (int row = 1; row <= 50; ++row) rows += std::to_string(100 + row);
    form.values.set(rows);
    form.display();
    EXPECT_EQ(ReadText(1, 10), "110");
    // Reading and displaying count the ten rows in view, so there is no eleventh. Highlighting
    // counts all 50 rows of the table.
    EXPECT_EQ(ReadText(1, 11), std::nullopt);
    EXPECT_EQ(ValueBlock(1, 11, "").call(FunctionCode::DisplayField), 1);

    EXPECT_EQ(Highlight(1, 40, 5), 0);
    // Row 40 was out of view and has become the first row shown.
    EXPECT_EQ(ShownText(1), "140");
    ASSERT_TRUE(DrawnFor(1).mark);
    EXPECT_EQ(std::tuple(DrawnFor(1).mark->start, DrawnFor(1).mark->length, DrawnFor(1).mark->color),
              std::tuple(1, 2, 5));

    EXPECT_EQ(Highlight(1, 50, 5), 0);
    // The table cannot scroll past its end: the last ten rows are 41 to 50, so row 50 stands in
    // the tenth line.
    EXPECT_EQ(ShownText(1), "141");
    EXPECT_FALSE(DrawnFor(1).mark);
    EXPECT_EQ(support::LinkedRuntime().call(FunctionCode::DisplayWindow), 0);
    // The mark belongs to the row, and so survives drawing the window again.
    EXPECT_TRUE(DrawnFor(10).mark);

    // Color 0 removes the mark, though it was on row 50 and this call names row 41.
    EXPECT_EQ(Highlight(1, 41, 0), 0);
    EXPECT_FALSE(DrawnFor(1).mark || DrawnFor(10).mark);
    EXPECT_EQ(Highlight(1, 51, 5), 1);
}

TEST(FieldTextCalls, AFieldThatWasDefinedHiddenCanBeShown) {
    ConversedPanel form("panel P size=40x9\n edit 1,1 length=4 protection=hidden\n end");
    form.display();
    EXPECT_EQ(ControlOf(1).state, display::ControlState::Hidden);

    // A copy with only the protection changed, so that the definition is otherwise set as it was.
    FieldAttributes attributes = form.field(1).attributes();
    attributes.protection = Protection::None;
    EXPECT_EQ(FieldBlock(form.field(1).layout(), attributes).call(FunctionCode::SetFieldDef), 0);
    form.display();
    EXPECT_EQ(ControlOf(1).state, display::ControlState::Normal);
}

TEST(FieldTextCalls, TheCopybookDeclaresTheBlockAsTheLibraryReadsIt) {
    // In the order in which the program compares them.
    const std::size_t lengths[] = {
        kFieldShape.header,
        sizeof(FieldHead),
        sizeof(FieldLayout),
        sizeof(DataName),
        sizeof(Name),
        sizeof(FieldAttributes),
        kWordSize + kFieldShape.header + kFieldShape.numbers + kFieldShape.letters};
    // Quoted, since the path may contain blanks. The lengths follow as arguments, and an exit code
    // of 0 means that the program agrees with them.
    std::string commandLine = '"' + support::BuildPath("tests/field_block.exe") + '"';
    for (const std::size_t length : lengths) commandLine += " " + std::to_string(length);
    EXPECT_EQ(support::ChildProcess(commandLine).wait(), 0u);
}

}  // namespace
}  // namespace runtime
