/*
 * Runs whole conversations: a panel written as text gets a script of keys and events, and the test
 * compares the key that ended it, the record and the field values. ConversedPanel keeps the
 * record, control and values from one converse to the next, so many steps start where the one
 * before stopped and cannot be reordered. The last tests call the runtime with a hand-made block
 * and read its key trace.
 */
#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "runtime/core/view/scrolling.h"
#include "tests/runtime/items/item_blocks.h"
#include "tests/runtime/support/conversed_panel.h"
#include "tests/support/files.h"

namespace runtime {
namespace {

using namespace support;
using key::kEnter;
using key::kTab;

// The fields have the ids 1 to 5 in this order. The four entries of length 4 make up 16 characters
// of values. Only Enter and Esc end a conversation by themselves, while FOURTH ends it when it is
// left.
constexpr char kForm[] = R"(
panel P size=40x10 keys=Enter cancel-keys=Esc vertical-cursor
  entry  1,2  name=FIRST  length=4
  entry  1,12 name=SECOND length=4
  entry  3,2  name=THIRD  length=4 protection=greyed
  entry  4,12 name=FOURTH length=4 return=on-exit
  button 6,2 "OK" name=OK key=F2 immediate
end)";

std::vector<int> WordsOf(const ConverseRecord& record) {
    // Compiles only while the record is exactly 40 bytes, and shows each 16-bit word whatever its
    // member is called.
    const auto words = std::bit_cast<std::array<std::int16_t, 20>>(record);
    return {words.begin(), words.end()};
}

TEST(Conversation, EndsWithTheExactRecord) {
    ConversedPanel form(kForm);
    EXPECT_EQ(form.converse({"ab", kTab, "cd", kEnter}), kEnter);
    EXPECT_EQ(form.values.text(), "ab  cd          ");
    EXPECT_EQ(WordsOf(form.record),
              (std::vector{13, 2, 2, 2, 0, 2, 2, 2, 0, 0, 0, 1, 12, 1, 12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.control.modified, YesNo::Yes);

    // Starts in SECOND, where the last conversation stopped. The first Tab passes the greyed
    // THIRD, and the second leaves FOURTH, which returns on exit. Tab is not a return key, so the
    // raw-key event is reported instead.
    EXPECT_EQ(form.converse({kTab, kTab}), event::kRawKey);
    // The first word is the event, then come four words for the next field, 5, and four for the
    // one that ended, 4. The 9 is the Tab itself; 6,2 and 4,12 are the places of those two fields.
    EXPECT_EQ(WordsOf(form.record),
              (std::vector{-4, 5, 5, 5, 0, 4, 4, 4, 0, 9, 0, 6, 2, 4, 12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.control.endedFieldName.trimmed(), "FOURTH");
    EXPECT_EQ(form.control.nextFieldName.trimmed(), "OK");
    EXPECT_EQ(form.control.modified, YesNo::Default);

    EXPECT_EQ(form.converse({key::kEscape}), key::kEscape);
    EXPECT_EQ(form.record.ended.id, 4) << "a button leaves the field before it in the record";
}

TEST(Conversation, StartsAndMovesWhereItIsTold) {
    // Where several ways to name the first field are given, the id wins over the tab number, that
    // over the field number, and that over the name.
    const struct {
        const char* what;
        ConverseRecord record;
        Script script;
        FieldId next;
        DataName name{};
    } cases[] = {
        {"by default", {}, {}, 1},
        {"an id comes first", {.next{.id = 2, .tabNumber = 4}}, {}, 2},
        {"then the tab number", {.next{.fieldNumber = 2, .tabNumber = 4}}, {}, 4},
        {"then the field number", {.next{.fieldNumber = 2}}, {}, 2, "FOURTH"},
        {"then the name", {}, {}, 4, "FOURTH"},
        {"past a greyed field", {.next{.tabNumber = 3}}, {}, 4},
        {"an unknown id", {.next{.id = 99}}, {}, 1},
        {"a cell", {.cursorMode{CursorMode::StartAtCell}, .cursorRow = 1, .cursorColumn = 13}, {}, 2},
        {"back round the end", {}, {key::kBackTab}, 5},
        {"down", {}, {key::kDown}, 4},
        {"a click", {}, {Click(4)}, 4},
    };
    ConversedPanel form(kForm);
    // Copied, because the script gets an Esc appended that ends the conversation. The whole record
    // is replaced, so no case starts from the field of the one before.
    for (auto example : cases) {
        form.record = example.record;
        form.control.nextFieldName = example.name;
        example.script.push_back(key::kEscape);
        form.converse(example.script);
        EXPECT_EQ(form.record.next.id, example.next) << example.what;
    }
}

TEST(Conversation, ReportsEventsWithTheirValues) {
    ConversedPanel form(kForm);
    const auto outcome = [&](const Script& script) {
        return std::pair<int, int>{form.converse(script), form.record.eventValue};
    };
    EXPECT_EQ(outcome({ChooseMenuItem(7)}), std::pair(-6, 7));
    EXPECT_EQ(outcome({Event(event::kControl, 2, 260)}), std::pair(-16, 260));
    // A button event returns its value, 316, as the key and leaves the 5 as event value, whereas
    // the control event above keeps its value, 260, in the record.
    EXPECT_EQ(outcome({Event(event::kButtonValue, 5, key::kF1 + 1)}), std::pair(316, 5));
    EXPECT_EQ(outcome({event::kCloseRequest}), std::pair(-5, 0));
    EXPECT_EQ(outcome({Click(4), Click(5, key::kF1 + 1)}), std::pair(316, 0))
        << "the button's key, not the exit";

    // The clicked cell lies in SECOND, which covers columns 12 to 15, so the record names field 2
    // as well as the cell.
    Mouse().reportedField = 2;
    EXPECT_EQ(form.converse({ClickAt({1, 14}, event::kRightClick)}), event::kRightClick);
    EXPECT_EQ((std::vector<int>{form.record.ended.id, form.record.endedRow, form.record.endedColumn}),
              (std::vector{2, 1, 14}));
}

TEST(Conversation, NamesTheMemberAndTheTableRowOfARepeatGroup) {
    ConversedPanel form(R"(
panel P size=40x10 keys=Enter
  repeat 0,0 size=20x3 rows=9 tabbing=all
    entry 0,0 length=3
  end
end)");
    form.record.next = {.id = 1, .occurrence = 7};
    form.converse({"x", key::kUp, kEnter});
    // Row 7 starts behind six rows of 3 characters, at 18. Up then moves to row 6, which the
    // record names below.
    EXPECT_EQ(form.values.text().find('x'), 6u * 3);
    EXPECT_EQ((std::vector<int>{form.record.next.id, form.record.next.occurrence, form.record.ended.id,
                                form.record.ended.occurrence, form.record.nextTop}),
              (std::vector{1, 6, 1, 6, 4}));
}

TEST(Conversation, WithoutAFieldTheCursorMovesOverTheCells) {
    ConversedPanel form("panel P size=4x3 keys=Enter\n entry 1,1 length=2 protection=greyed\n end");
    const auto cursorAfter = [&](const Script& script) {
        form.converse(script);
        return std::pair<int, int>(form.record.cursorRow, form.record.cursorColumn);
    };
    EXPECT_EQ(cursorAfter({key::kUp, key::kRight, key::kDown, key::kDown, key::kDown, kEnter}),
              std::pair(2, 1));
    // The cursor starts at the cell left in the record, row 2 and column 1. The first Left reaches
    // column 0 and the second stays there.
    form.record.cursorMode = {CursorMode::StartAtCell};
    EXPECT_EQ(cursorAfter({key::kLeft, key::kLeft, kEnter}), std::pair(2, 0));
    form.control.mouseReporting = MouseReporting::On;
    // With mouse reporting on, the click ends the conversation by itself, so no Enter follows.
    EXPECT_EQ(cursorAfter({ClickAt({1, 3})}), std::pair(1, 3));
}

TEST(Conversation, TheCaptureLastsUntilItIsReleasedAndKeepsTheFocusFromFields) {
    ConversedPanel form(kForm);
    form.control.capture = CaptureRequest::Capture;
    form.converse({"ab", kEnter});
    // The request is cleared once it is carried out, but the capture stays: "cd" is lost like
    // "ab", and "e" is the first text to reach a field.
    EXPECT_EQ(form.control.capture, CaptureRequest::None);
    form.converse({"cd", kEnter});
    form.control.capture = CaptureRequest::Release;
    form.converse({"e", kEnter});
    EXPECT_EQ(common::Trimmed(form.values.text()), "e");
}

TEST(Conversation, PageKeysScrollToTheFieldsInViewOrPastThem) {
    ConversedPanel form(R"(
panel P size=40x10 virtual-size=40x40 keys=Enter
  entry 1,1  length=4
  entry 12,1 length=4
end)");
    // The first page shows rows 10 to 19, where the entry at row 12 takes the "a". The second
    // shows rows 20 to 29, which hold no field.
    form.converse({key::kPageDown, "a", key::kPageDown, kEnter});
    EXPECT_EQ(form.values.text(), "    a   ");
    EXPECT_EQ(ScrollOriginOf(CurrentWindow()).row, 20);
    // The conversation starts in the entry at row 12 again, so the view goes back to show it.
    form.converse({kEnter});
    EXPECT_EQ(ScrollOriginOf(CurrentWindow()).row, 10);
}

TEST(Conversation, LoadsPlacesAndOnlyShowsAPanelWithoutReturnKeys) {
    ConversedPanel form(kForm +
                        std::string("\npanel NOTE size=9x2 row=1 title=Note\n entry 0,0 length=2\n end"));
    form.record.key = 77;
    form.control.panelName = "NOTE";
    form.position = {OriginMode::Add, 2, 3};
    // NOTE has no return keys, so converse comes back without any script, and the key put into the
    // record is still there.
    EXPECT_EQ(form.converse({}), 77);
    // The position is added to the panel's own: row 1 + 2 and column 0 + 3.
    EXPECT_EQ(CellOf(CurrentPanel().geometry()), (Cell{3, 3}));
    EXPECT_TRUE(CurrentField().state().has(FieldState::Displayed));

    form.options.open = OpenOption::TakeOverWindow;
    form.converse({});
    // In a window taken over, the panel sits at the origin and its title becomes the window's.
    EXPECT_EQ(CellOf(CurrentPanel().geometry()), Cell{});
    EXPECT_EQ(CurrentWindow().title(), "Note");

    form.control.panelName = "MISSING";
    EXPECT_EQ(form.call(FunctionCode::ConversePanel), 1);
    EXPECT_EQ(form.call(FunctionCode::GetInput), 1);
}

TEST(Conversation, TakesItsAreasFromTheBlockAndKeepsWithinAnOlderControlRecord) {
    ConversedPanel form(kForm);
    // Behind the leading zero stand the sizes of the parts, beginning with the 20 bytes of these
    // ten words. The 6 and 2 are the bytes behind the control record, 16 the values, 5 the field
    // states and 3 the last characters.
    const std::string lengths = Words({0, 20, 40, 104, 6, 2, 16, 0, 5, 3, 0});
    const std::string behindControl = Words({0x2323, 0, 0, 0});
    // The "y" in the first state keeps the typing out of field 1, so "ab" lands in the second
    // entry.
    std::string block = lengths + std::string(40 + 104, '\0') + behindControl + std::string(16, ' ') +
                        std::string("y\0\0\0\0", 5) + "###";
    SetScript({"ab", kEnter});
    EXPECT_EQ(LinkedRuntime().call(FunctionCode::ConversePanel, block.data()), 0);
    // The 8 bytes behind the 104 of the control record must come back untouched, so nothing may be
    // written past the length given.
    EXPECT_EQ(block.substr(lengths.size() + 40 + 104, 8 + 16), behindControl + "    ab          ");
}

TEST(Conversation, TracesKeysButNoSecrets) {
    ASSERT_TRUE(::SetEnvironmentVariableA("PLDDBG", "2"));
    {
        // The inner block ends the panel's life before its trace file is read.
        ConversedPanel form(
            "panel P size=20x3 keys=Enter\n entry 0,0 length=4\n entry 1,0 length=4 protection=secure\n"
            "entry 2,0 length=4\n end");
        // One state for each field: the "s" makes the third secret at run time, as the panel text
        // does for the second.
        form.states.set(std::string("\0\0s", 3));
        form.converse({"a", kTab, "b", kTab, "c", kEnter});
    }
    std::string keys;
    // Both secret letters, 98 and 99, are traced as 42, an asterisk, while the "a" and the Tabs
    // keep their codes.
    for (const char* key : {"097", "009", "042", "009", "042", "013"})
        keys += "key=0" + std::string(key) + " panel=P       \r\n";
    EXPECT_NE(FileContents("PLDDBG.000").find("func=19\r\n" + keys + "return=00"), std::string::npos);
}

}  // namespace
}  // namespace runtime
