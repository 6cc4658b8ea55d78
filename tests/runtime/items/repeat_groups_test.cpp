/*
 * Defines repeat groups over fields that already exist and checks the copies made of their
 * members. Copies are fields of their own in the panel's lists, with new ids, and point back to
 * their member by baseId. The tests follow them from creation through updates and removal, then
 * check placement, gets into small areas and definitions that are refused. Members must be added
 * before the group that names them.
 */
#include "runtime/core/items/repeat_groups.h"

#include "runtime/core/store/member_check.h"
#include "tests/runtime/items/item_blocks.h"

namespace runtime {
namespace {

class RepeatGroups : public EmptyPanel {
protected:
    static Block RepeatBlock(const RepeatLayout& layout, const std::string& members = "",
                             std::optional<std::size_t> room = {}, const RepeatAttributes& attributes = {}) {
        return {TextOf(layout), TextOf(attributes), {members}, room};
    }

    static int Define(RepeatLayout layout, const std::vector<int>& members, const std::string& rest = "",
                      const RepeatAttributes& attributes = {}) {
        layout.memberCount = static_cast<std::int16_t>(members.size());
        const std::string list = Words(members);
        // Only the member list is counted in the text length; the area is larger by the size of
        // `rest`. Block fills that extra part with dots, and the next step writes `rest` over
        // them.
        Block block = RepeatBlock(layout, list, list.size() + rest.size(), attributes);
        common::CopyClipped(block.record().part(Part::Variable).subspan(list.size()), common::AsBytes(rest));
        return block.call(FunctionCode::SetRepeatGroupDef);
    }

    static void Delete(std::int16_t id) {
        EXPECT_EQ(RepeatBlock({.id = id}).call(FunctionCode::DeleteRepeatGroup), 0);
    }

    static RepeatGroup First() { return {CurrentPanel(), 1}; }
};

TEST_F(RepeatGroups, EachRowThatFitsGetsCopiesOfTheMembers) {
    AddField({.head = {.row = 2, .programOffset = 10}, .programLength = 4}, {.name = "CODE"});
    AddField({.head = {.row = 2, .column = 9, .programOffset = 14}, .programLength = 6});
    AddFieldAt(20, 0);
    ASSERT_EQ(Define({.row = 2, .height = 30, .rows = 10}, {1, 2}), 0);

    EXPECT_EQ(+First().layout().visibleRows, 3);
    EXPECT_EQ(+First().layout().rowLength, 10);
    // Field 3 counts once and the two members count for all 10 rows, not just the 3 visible ones,
    // which gives 21.
    EXPECT_EQ(+CurrentPanel().geometry().programCount, 1 + 2 * 10);
    for (const Section list : {Section::FieldOrder, Section::TabOrder})
        EXPECT_EQ(List(list), (Ids{1, 2, 4, 5, 6, 7, 3}));

    Block copy = FieldBlock({.head = {.id = 6}});
    ASSERT_EQ(copy.call(FunctionCode::GetFieldDef), 0);
    // Copy 6 is the third occurrence of field 1: row 2 + 2 = 4 and offset 10 + 2 * 10 = 30, with
    // 10 as the row length. It is fifth in the order 1, 2, 4, 5, 6, 7, 3.
    const FieldHead head{.id = 6,
                         .occurrence = 3,
                         .baseId = 1,
                         .row = 4,
                         .programOffset = 30,
                         .fieldNumber = 5,
                         .tabNumber = 5};
    EXPECT_EQ(TextOf(copy.numbers<FieldLayout>()),
              TextOf(FieldLayout{.head = head, .programLength = 4, .repeatId = 1}));
    // The copy's own record is this short, yet the get above returned a full layout with the
    // program length of its member.
    EXPECT_EQ(Field(CurrentPanel(), 6).record().bytes().size(), 26u);

    ASSERT_EQ(Define({.id = 1, .row = 2, .height = 90, .rows = 10}, {1, 2}), 0);
    EXPECT_EQ(RecordOrder().size(), 7u) << "an update adds no copies";

    RemoveField(2);
    EXPECT_EQ(RecordOrder(), (Ids{1, 4, 6, 3})) << "copies without their member are passed over";
    Delete(1);
    // The raw offsets are counted here because walking the fields passes over copies 5 and 7,
    // whose member is gone. Two records left means that those were deleted as well.
    EXPECT_EQ(CurrentPanel().section(Section::Fields).recordOffsets().size(), 2u);
    EXPECT_EQ(List(Section::TabOrder), (Ids{1, 3}));
    EXPECT_EQ(+Field(CurrentPanel(), 1).layout().repeatId, 0);
    EXPECT_TRUE(IsSoundPanel(CurrentPanel().definition()));
}

TEST_F(RepeatGroups, GapsColumnsAndTheScrollBarDecideWhereCopiesLie) {
    AddField({.width = 50, .height = 20});
    AddFieldAt(2, 1);
    AddField({.head = {.row = 30}}, {.controlType = ControlType::HorizontalScrollBar});
    const RepeatAttributes inCells{.flags = {RepeatFlag::GapInCells}};
    // Field 1 covers two rows and five columns. A gap of 1 in cells sets its copies 2 + 1 = 3 rows
    // apart, while a gap in lines sets them 4 apart. With a horizontal gap of 3 the second column
    // starts at 5 + 3 = 8. A height of 60 holds three rows, of which the scroll bar takes one.
    const struct {
        const char* what;
        RepeatLayout layout;
        std::vector<int> members;
        RepeatAttributes attributes;
        int visibleRows;
        std::string copiesOfFirst;
    } cases[] = {
        {"a gap in lines", {.height = 120, .rows = 9, .verticalGap = 1}, {1}, {}, 3, "4,0 8,0 "},
        {"a gap in cells", {.height = 90, .rows = 9, .verticalGap = 1}, {1}, inCells, 3, "3,0 6,0 "},
        {"overlapping rows", {.height = 90, .rows = 3, .verticalGap = -1}, {1}, {}, 3, "1,0 2,0 "},
        {"a lower member widens the gap", {.height = 80, .rows = 9}, {1, 2}, {}, 2, "4,0 "},
        {"columns", {.height = 40, .rows = 9, .columns = 2, .horizontalGap = 3}, {1}, {}, 2, "0,8 2,0 2,8 "},
        {"the scroll bar takes a row",
         {.height = 60, .rows = 9, .horizontalScrollBar = 3},
         {1},
         {},
         2,
         "2,0 "},
        {"one column keeps its first row", {.height = 10, .rows = 9}, {1}, {}, 1, ""},
        {"two columns do not", {.height = 10, .rows = 9, .columns = 2}, {1}, {}, 0, ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ASSERT_EQ(Define(test.layout, test.members, "", test.attributes), 0);
        std::string places;
        for (const Field field : FieldsOf(CurrentPanel())) {
            const FieldHead head = field.head();
            // The member itself does not carry its own id as baseId, so its place "0,0" is missing
            // from the expected strings.
            if (head.baseId == 1)
                places += std::to_string(head.row) + "," + std::to_string(head.column) + " ";
        }
        EXPECT_EQ(places, test.copiesOfFirst);
        EXPECT_EQ(+First().layout().visibleRows, test.visibleRows);
        // Deleting the group removes its copies and frees id 1, which First() expects the next
        // case to get.
        Delete(1);
    }
}

TEST_F(RepeatGroups, AGetStaysInsideTheCallersArea) {
    AddFieldAt(0, 0);
    // Behind the members come the words -1 and 6 and then a name of six bytes, whose trailing
    // blank is dropped on reading. With this reference the three columns asked for become one.
    const std::string reference = Words({-1, 6}) + "a.txt ";
    ASSERT_EQ(Define({.columns = 3}, {1}, reference), 0);
    EXPECT_EQ(RowFileNameOf(First()), "a.txt");
    EXPECT_EQ(+First().layout().columns, 1);

    // The member takes 2 bytes and the reference 10, so 14 bytes leave two dots. A member place of
    // 4 moves the reference to offset 4, where an area of 9 holds its first 5 bytes. An area of 1
    // gets just the low byte of the member id.
    const struct {
        std::string memberPlace;
        std::size_t room;
        std::string expected;
    } cases[] = {
        {"", 14, Words({1}) + reference + ".."},
        {"....", 9, Words({1}) + ".." + reference.substr(0, 5)},
        {"....", 1, "\1"},
    };
    for (const auto& test : cases) {
        Block block = RepeatBlock({.id = 1}, test.memberPlace, test.room);
        EXPECT_EQ(block.call(FunctionCode::GetRepeatGroupDef), 0);
        EXPECT_EQ(block.variable(), test.expected);
    }
    EXPECT_EQ(RepeatBlock({.id = 2}).call(FunctionCode::GetRepeatGroupDef), 1);
}

TEST_F(RepeatGroups, WithoutRoomOrIdNothingIsStored) {
    AddField({}, {}, FieldTexts({std::string(32000, 'a'), std::string(32000, 'b')}));
    const std::string before = PanelBytes();
    // Up to 199 copies of 26 bytes would add 5174 bytes to the 64000 of the two texts. The call
    // answers 3 and leaves the panel as it was.
    EXPECT_EQ(Define({.height = 2000, .rows = 200}, {1}), 3);
    EXPECT_TRUE(PanelBytes() == before);

    // Removing the large field makes room again, so the refusal after 100 groups is about ids and
    // answers 1 instead of 3.
    RemoveField(1);
    for (int count = 0; count < 100; ++count) ASSERT_EQ(Define({}, {}), 0);
    EXPECT_EQ(Define({}, {}), 1);
    EXPECT_EQ(RepeatGroup::allOf(CurrentPanel()).size(), 100u);
}

}  // namespace
}  // namespace runtime
