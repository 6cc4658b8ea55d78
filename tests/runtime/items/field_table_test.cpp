/*
 * Defines, reads, walks and removes fields through calls on the current panel and checks how its
 * sections agree. The records are kept by position, while the field index finds them by id and two
 * lists hold the field order and the tab order. A Block stands for the areas a caller passes, with
 * numbers, attributes, text lengths and the texts themselves, so the tests also cover areas that
 * are shorter or longer than the known layout. After a change all sections have to name the same
 * fields, and a refused call must leave the panel's bytes as they were.
 */
#include "runtime/fields/table/field_table.h"

#include <map>
#include <random>

#include "runtime/core/store/member_check.h"
#include "tests/runtime/items/item_blocks.h"

namespace runtime {
namespace {

using FieldTable = EmptyPanel;
using OemFieldTable = EmptyOemPanel;

// The texts have 18 characters in all, and their lengths and letters show where one ends and the
// next begins.
const std::vector<std::string> kNineTexts{"a", "bb", "ccc", "d", "ee", "fff", "g", "hh", "iii"};

// Gives no text lengths of its own, only room for the texts, which asks for them whole.
Block BlockAskingForAllTexts(FieldId id, std::size_t room) {
    return FieldBlock({.head = {.id = id}}, {}, FieldTexts(), room);
}

TEST_F(FieldTable, FieldsAreKeptByPositionUnderTheLowestFreeId) {
    AddField({.head = {.id = 1, .row = 5, .column = 10, .programOffset = 20}, .programLength = 7});
    AddField({.head = {.id = 3, .row = 2, .column = 3}, .programLength = 4});
    EXPECT_EQ(AddFieldAt(5, 1).id(), 2);
    AddField({.head = {.id = 7, .row = 9}}, {.controlType = ControlType::ListBox});

    for (const Ids& order : {RecordOrder(), List(Section::FieldOrder), List(Section::TabOrder)}) {
        EXPECT_EQ(order, (Ids{3, 2, 1, 7}));
    }
    // The entry for an id is the place of its record, counted from 1, and 0 for an unused id.
    // Records without texts take 146 bytes, so the four start at 1, 147, 293 and 439. Field 1 is
    // third by position, hence 293.
    EXPECT_EQ(List(Section::FieldIndex), (Ids{293, 147, 1, 0, 0, 0, 439}));
    EXPECT_EQ(+CurrentPanel().geometry().fieldCount, 4);
    // Field 1 reaches furthest: offset 20 and length 7.
    EXPECT_EQ(+CurrentPanel().geometry().programLength, 27);
    EXPECT_EQ(+CurrentField().layout().itemLength, 1);

    Block first = FieldBlock({.head = {.id = 1}});
    ASSERT_EQ(first.call(FunctionCode::GetFieldDef), 0);
    EXPECT_EQ(first.numbers<FieldHead>().fieldNumber, 3);
    EXPECT_EQ(first.numbers<FieldHead>().tabNumber, 3);

    RemoveField(2);
    // Records behind the removed one move up by 146, and its own entry turns to 0 because ids
    // above it are still in use.
    EXPECT_EQ(List(Section::FieldIndex), (Ids{147, 0, 1, 0, 0, 0, 293}));
    RemoveField(7);
    // Removing a field that is gone must change nothing.
    RemoveField(7);
    // With field 7 gone, the unused entries at the end are cut off, while the hole for id 2 stays.
    EXPECT_EQ(List(Section::FieldIndex), (Ids{147, 0, 1}));
    EXPECT_EQ(List(Section::TabOrder), (Ids{3, 1}));
    EXPECT_EQ(+CurrentPanel().geometry().fieldCount, 2);
}

TEST_F(FieldTable, AFieldThatMovesUpIsNotDefinedTwice) {
    for (const std::int16_t row : {2, 4, 6}) AddFieldAt(row, 0);
    // The new place lies before the old record, so both could remain if the old one were not
    // removed. The field keeps its place in the tab order, as no tab number is given.
    AddField({.head = {.id = 3, .row = 3}}, {}, FieldTexts({"moved"}));

    EXPECT_EQ(CurrentPanel().section(Section::Fields).recordOffsets().size(), 3u);
    EXPECT_EQ(RecordOrder(), (Ids{1, 3, 2}));
    EXPECT_EQ(List(Section::FieldOrder), (Ids{1, 3, 2}));
    EXPECT_EQ(List(Section::TabOrder), (Ids{1, 2, 3}));
    EXPECT_EQ(Field(CurrentPanel(), 3).text(FieldText::Format), "moved");
}

TEST_F(FieldTable, TabOrderFollowsNumbersProtectionAndGroups) {
    const auto define = [](FieldId id, std::int16_t tabNumber, Protection protection = Protection::None) {
        AddField({.head = {.id = id, .row = id, .tabNumber = tabNumber}}, {.protection = protection});
        return List(Section::TabOrder);
    };
    // Tab number 3 is kept by filling the places before it with zeros.
    EXPECT_EQ(define(1, 3), (Ids{0, 0, 1}));
    EXPECT_EQ(define(2, 1), (Ids{2, 0, 1}));
    EXPECT_EQ(define(3, 0), (Ids{2, 3, 1})) << "behind its predecessor, into the hole";
    // Field 1 leaves the third place for the first and the others move back by one, with no hole
    // left.
    EXPECT_EQ(define(1, 1), (Ids{1, 2, 3}));
    // A display-only field gets no tab place, even with a tab number; a protected one, as the next
    // step shows, does.
    EXPECT_EQ(define(2, 2, Protection::DisplayOnly), (Ids{1, 3}));
    EXPECT_EQ(define(2, 0, Protection::Protected), (Ids{1, 2, 3}));
    define(2, 0, Protection::DisplayOnly);
    EXPECT_EQ(define(2, 0, Protection::Greyed), (Ids{1, 3}));

    AddField({.head = {.id = 4, .row = 10}, .groupId = 9});
    AddField({.head = {.id = 5, .row = 11}, .groupId = 9});
    // By position this field lies between 4 and 5, but it has to go behind both because they share
    // a group.
    AddField({.head = {.id = 6, .row = 10, .column = 40}});
    EXPECT_EQ(List(Section::TabOrder), (Ids{1, 3, 4, 5, 6})) << "a group is not split";
}

TEST_F(FieldTable, AnOldStyleScrollBarHasNoFieldNumber) {
    AddFieldAt(1, 0);
    AddField({.head = {.row = 2, .fieldNumber = 9}}, {.controlType = ControlType::VerticalScrollBar,
                                                      .programData = {ProgramData::OldGroupOrScrollBar}});
    AddFieldAt(3, 0);
    Block bar = FieldBlock({.head = {.id = 2}});
    ASSERT_EQ(bar.call(FunctionCode::GetFieldDef), 0);
    EXPECT_EQ(bar.numbers<FieldHead>().fieldNumber, 0);

    // The bar has no number of its own, so removing it must not take another field out of the
    // order.
    RemoveField(2);
    EXPECT_EQ(List(Section::FieldOrder), (Ids{1, 3}));
}

TEST_F(FieldTable, TextsAreReadWholeOrOneByOneWithinTheCallersAreas) {
    AddField({}, {.name = "AMOUNT"}, kNineTexts);
    // Each given length is a place to fill: "..." takes a and keeps two dots, "" takes nothing,
    // and ".." takes cc, giving "a..cc". With room for only three characters in all, "a." leaves
    // one for the second text, giving "a.b". Six lengths, as in the older header, give the first
    // character of six texts.
    const struct {
        const char* what;
        Block block;
        std::string variable, lastText;
    } cases[] = {
        {"whole", BlockAskingForAllTexts(1, 50), "abbcccdeefffghhiii", "iii"},
        {"whole, but cut", BlockAskingForAllTexts(1, 4), "abbc", ""},
        {"one by one, by name", FieldBlock({}, {.name = "AMOUNT"}, FieldTexts({"...", "", ".."})), "a..cc",
         ""},
        {"lengths beyond the total", FieldBlock({.head = {.id = 1}}, {}, FieldTexts({"..", "....."}), 3),
         "a.b", ""},
        {"an older header", FieldBlock({.head = {.id = 1}}, {}, std::vector<std::string>(6, ".")), "abcdef",
         ""},
        {"no room but for the id", Block(Words({1}), "", {}), "", ""},
    };
    // The call writes into the block, so each case is copied.
    for (auto test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(test.block.call(FunctionCode::GetFieldDef), 0);
        EXPECT_EQ(test.block.numbers<FieldHead>().id, 1);
        EXPECT_EQ(test.block.variable(), test.variable);
        EXPECT_EQ(test.block.text(FieldText::HelpKeyword), test.lastText);
    }

    AddField({}, {.name = " "});
    // A blank name finds nothing, even though a field with that name has just been defined.
    EXPECT_EQ(FieldBlock({}, {.name = " "}).call(FunctionCode::GetFieldDef), 1);
    EXPECT_EQ(FieldBlock({}, {.name = "OTHER"}).call(FunctionCode::GetFieldDef), 1);
}

TEST_F(FieldTable, UpdatesGrowARecordAndKeepWhatTheBlockCannotSay) {
    const Field field = AddField({.width = 50}, {}, kNineTexts);
    const Field neighbour = AddField({.head = {.row = 1}}, {}, FieldTexts({"next"}));

    // Six lengths say nothing about the last three texts, so those keep their old contents.
    AddField({.head = {.id = 1}, .width = 50}, {}, {"a much longer picture", "", "value", "", "", ""});
    EXPECT_EQ(field.text(FieldText::Value), "value");
    EXPECT_EQ(field.text(FieldText::HelpKeyword), "iii");

    const std::size_t grown = field.record().bytes().size();
    // A block with only an id and three texts leaves the width alone. The record also keeps its
    // size when its texts get shorter.
    EXPECT_EQ(Block(Words({1}), "", FieldTexts({"9", "", "1"})).call(FunctionCode::SetFieldDef), 0);
    EXPECT_EQ(field.record().bytes().size(), grown);
    EXPECT_EQ(field.text(FieldText::Value), "1");
    EXPECT_EQ(+field.layout().width, 50);

    EXPECT_EQ(Block(TextOf(FieldLayout{}) + "more", TextOf(FieldAttributes{}) + "odd", FieldTexts({"x"}))
                  .call(FunctionCode::SetFieldDef),
              0);
    // Bytes beyond the known layouts are stored too, padded to an even length: "more" takes 4,
    // "odd" 4 and "x" 2, which makes 156.
    EXPECT_EQ(CurrentField().record().shape().recordLength(), 146u + 4 + 4 + 2);
    EXPECT_EQ(CurrentField().text(FieldText::Format), "x");
    EXPECT_EQ(neighbour.text(FieldText::Format), "next");
}

TEST_F(FieldTable, ARefusedDefinitionChangesNothing) {
    // Two long texts nearly fill the panel, so another 9000 characters no longer fit.
    AddField({}, {}, FieldTexts({std::string(30000, 'a')}));
    AddField({}, {}, FieldTexts({std::string(30000, 'b')}));
    const std::string before = PanelBytes();

    EXPECT_EQ(FieldBlock({.head = {.id = -1}}).call(FunctionCode::SetFieldDef), 1);
    EXPECT_EQ(FieldBlock({.head = {.occurrence = 2, .baseId = 9}}).call(FunctionCode::SetFieldDef), 1);
    EXPECT_EQ(FieldBlock({}, {}, FieldTexts({std::string(9000, 'c')})).call(FunctionCode::SetFieldDef), 3);
    // A tab number of 9000 would need thousands of empty places before it, which there is no room
    // for.
    EXPECT_EQ(FieldBlock({.head = {.id = 9, .tabNumber = 9000}}).call(FunctionCode::SetFieldDef), 3);
    // Here the field exists and would also move, so the change of column must not remain when the
    // tab order fails.
    EXPECT_EQ(FieldBlock({.head = {.id = 1, .column = 5, .tabNumber = 9000}}).call(FunctionCode::SetFieldDef),
              3);
    // Comparing first keeps a failure from printing both panels, each over 60000 bytes long.
    EXPECT_TRUE(PanelBytes() == before);

    support::LinkedRuntime().call(FunctionCode::CloseWindow);
    for (const auto code :
         {FunctionCode::SetFieldDef, FunctionCode::GetFieldDef, FunctionCode::GetNextFieldDef,
          FunctionCode::SetStaticDef, FunctionCode::SetGroupDef, FunctionCode::SetRepeatGroupDef}) {
        EXPECT_EQ(FieldBlock({}).call(code), 1) << "without a panel";
    }
}

TEST_F(FieldTable, TheWalkEndsWhereItsPlaceIsNoLongerARecord) {
    // The first record has to be longer than the others. Once it is removed, the place remembered
    // for field 2 is not the start of a record, and the walk ends. With equal lengths it would be
    // the start of field 3, and the walk would skip field 2.
    AddField({}, {}, FieldTexts({"a longer record"}));
    AddFieldAt(1, 0);
    AddFieldAt(2, 0);
    Block block = FieldBlock({});
    Ids walked;
    for (int result = block.restart(FunctionCode::GetNextFieldDef); result == 0;
         result = block.call(FunctionCode::GetNextFieldDef)) {
        walked.push_back(block.numbers<FieldHead>().id);
    }
    EXPECT_EQ(walked, (Ids{1, 2, 3}));

    ASSERT_EQ(block.restart(FunctionCode::GetNextFieldDef), 0);
    RemoveField(1);
    EXPECT_EQ(block.call(FunctionCode::GetNextFieldDef), 1);
}

TEST_F(FieldTable, RandomChangesKeepTheSectionsInStep) {
    std::mt19937 random(7);
    // The limit itself is included, so upTo(3) == 0 holds about one time in four.
    const auto upTo = [&](int limit) { return static_cast<std::int16_t>(random() % (limit + 1)); };
    std::map<FieldId, std::string> pictures;
    for (int step = 0; step < 600; ++step) {
        const FieldId id = 1 + upTo(24);
        if (upTo(3) == 0) {
            RemoveField(id);
            pictures.erase(id);
        } else {
            // Each id has its own letter, from b for 1 to z for 25, so a text that ends up in
            // another field's record is noticed.
            pictures[id] = std::string(upTo(30), static_cast<char>('a' + id));
            AddField({.head = {.id = id, .row = upTo(5), .column = upTo(5), .tabNumber = upTo(9)}}, {},
                     FieldTexts({pictures[id]}));
        }
        ASSERT_TRUE(IsSoundPanel(CurrentPanel().definition()));
        Ids tabOrder = List(Section::TabOrder);
        // Zeros are holes left by tab numbers, not fields, and would spoil the comparison.
        std::erase(tabOrder, 0);
        ASSERT_EQ(RecordOrder().size(), pictures.size());
        ASSERT_TRUE(std::ranges::is_permutation(RecordOrder(), List(Section::FieldOrder)));
        ASSERT_TRUE(std::ranges::is_permutation(RecordOrder(), tabOrder));
        // Reading every known field after each step also catches damage to records that the step
        // did not name.
        for (const auto& [known, picture] : pictures)
            ASSERT_EQ(Field(CurrentPanel(), known).text(FieldText::Format), picture);
    }
}

TEST_F(OemFieldTable, TextsComeBackAsTheyWentIn) {
    const std::vector<std::string> texts(kFieldTextCount, kOem);
    const Field field = AddField({}, {}, texts);
    EXPECT_EQ(field.text(FieldText::HelpKeyword), kAnsi);
    // These two texts are stored as they came, whereas the others are translated on the way in and
    // back again on the way out.
    EXPECT_EQ(field.text(FieldText::Carried1), kOem);
    EXPECT_EQ(field.text(FieldText::Carried2), kOem);

    // The places must be exactly as long as kOem, because dots that are not overwritten would stay
    // in the text.
    const std::vector<std::string> places(kFieldTextCount, "....");
    for (Block block : {BlockAskingForAllTexts(1, 100), FieldBlock({.head = {.id = 1}}, {}, places)}) {
        ASSERT_EQ(block.call(FunctionCode::GetFieldDef), 0);
        for (std::size_t text = 0; text < kFieldTextCount; ++text) EXPECT_EQ(block.text(text), kOem) << text;
    }
}

}  // namespace
}  // namespace runtime
