// The members of groups and repeat groups as the user moves, resizes and fills them.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "editor/objects/object_blocks.h"
#include "runtime/core/records/cell.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

/// GRID: sixty small fields in six rows, and a narrow group of one choice along their left, which holds
/// none yet.
void WriteGrid() {
    // ASSERT_NO_FATAL_FAILURE wraps each writer call because a failed ASSERT inside a helper
    // returns from that helper only. Without it the loop would go on writing to a panel that never
    // started, and the same holds for the tests that call this function.
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("GRID"), 40, 12));
    for (int row = 2; row < 8; ++row) {
        // Columns 2, 5 and so on to 29 give ten fields a row, and rows 2 to 7 make sixty. The test
        // counts their ids in this order: row 2 holds 1 to 10, row 6 ends with 50, and row 7 holds
        // 51 to 60.
        for (int column = 2; column < 32; column += 3)
            ASSERT_NO_FATAL_FAILURE(writer.addField(row, column, 20, 1));
    }
    GroupWorkBlock group;
    group.layout = {.id = 1, .row = 1, .column = 1, .width = 20, .height = 80};
    // The kind of group matters here: a SingleSelect group takes the fields that its area covers,
    // while one of NoMember would take none that way and leave the test nothing to count.
    group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    group.attributes.border = runtime::BorderType::Default;
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(group));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

using GroupMembers = EditorSession;

TEST_F(GroupMembers, AGroupDrawnOverMoreFieldsThanItHoldsTakesTheFirstFiftyAndLeavesTheRestOut) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WriteGrid());
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("GRID");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        // The work window keeps the title it was opened with.
        const HWND work = DesignSurfaceIn(main);
        support::Require(work != nullptr, "find the design surface");
        const auto at = [&](int x, int y) { return support::ScreenPoint(work, x, y); };
        // Its right edge, beyond the border, goes thirty columns on, over all the fields.
        user.click(at(12, 24));
        user.doubleClick(at(12, 24));
        user.drag(at(3 * kCellWidth + 7, 24), at(33 * kCellWidth + 7, 24));
        support::SaveScreenshot(main, "full-group.bmp");
        SaveAndClose(user, main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    // The result is read back from the stored file through a runtime of its own, after the
    // editor's run, so the checks see what was saved and not what the editor still held in memory.
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("GRID")));
    auto group = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_GE(group.layout.height, 70) << "the group was drawn over all the rows ";
    EXPECT_EQ(group.layout.memberCount, 50);
    // The member list is a text of two bytes for each member, so fifty members make 100. A list
    // that disagreed with memberCount would show here.
    EXPECT_EQ(group.textLengths()[runtime::kMemberListText], 100);
    // Ids 50 and 51 stand on either side of the limit, and 1 and 60 are the ends of the grid. A
    // groupId of 0 means that the field is in no group.
    for (const auto& [id, inGroup] : {std::pair{1, 1}, {50, 1}, {51, 0}, {60, 0}}) {
        SCOPED_TRACE(id);
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.layout.groupId, inGroup);
    }
}

/// TABLE: a repeat group of one field, within which lie eleven groups side by side.
void WriteTableOfGroups() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("TABLE"), 60, 16));
    // The one member lies in row 1 at column 36, right of all the groups, the last of which starts
    // at column 32, so it shares no cell with them.
    ASSERT_NO_FATAL_FAILURE(writer.addField(1, 36, 20, 1));
    for (std::int16_t id = 1; id <= 11; ++id) {
        GroupWorkBlock group;
        // Sizes count ten to a cell, so each group is two columns wide and one row high. Group 1
        // starts at column 2, group 2 at 5 and group 11 at 32, with one free column between
        // neighbours.
        group.layout = {
            .id = id, .row = 2, .column = static_cast<std::int16_t>(3 * id - 1), .width = 20, .height = 10};
        group.attributes.selectType = runtime::GroupSelectType::NoMember;
        ASSERT_NO_FATAL_FAILURE(writer.addGroup(group));
    }
    // At 380 by 30 the repeat group spans 38 columns and three rows. That takes in the field in
    // row 1 and the groups in row 2, and leaves row 3 free for the mouse to grip.
    RepeatWorkBlock repeat = OneColumnTable({.width = 380, .height = 30});
    repeat.attributes.border = runtime::BorderType::Default;
    const runtime::FieldId member[]{1};
    ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(repeat, member));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

TEST_F(GroupMembers, EveryGroupWithinAMovedRepeatGroupGoesAlongHoweverManyThereAre) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WriteTableOfGroups());
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("TABLE");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND work = DesignSurfaceIn(main);
        support::Require(work != nullptr, "find the design surface");
        const auto cell = [&](int row, int column) { return SurfaceCellPoint(work, row, column); };
        // Picked where it has neither member nor group, and dragged three rows down and three columns on.
        user.click(cell(3, 20));
        user.doubleClick(cell(3, 20));
        user.drag(cell(3, 20), cell(6, 23));
        support::SaveScreenshot(main, "moved-table.bmp");
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("TABLE")));
    auto repeat = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &repeat), 0);
    // The repeat group starts at row 1, column 1, and the drag adds three to both. This is an
    // ASSERT because the cells of the groups say nothing if the repeat group itself did not
    // arrive.
    ASSERT_EQ(runtime::CellOf(repeat.layout), (runtime::Cell{4, 4}));
    for (std::int16_t id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        auto group = ObjectToFetch<GroupWorkBlock>(id);
        ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
        // Row 2 becomes 5, and column 3 * id - 1 becomes 3 * id + 2: group 1 goes from column 2 to
        // 5, and group 11 from 32 to 35.
        EXPECT_EQ(runtime::CellOf(group.layout), (runtime::Cell{5, 3 * id + 2}));
    }
}

/// A session on a panel of designs.pan, with the cells of its design surface at hand.
class MemberSession : public EditorSession {
protected:
    // Runs the actions between opening the panel and saving it. The file must already hold the
    // panel, so each test calls its Write function first, and reads the file back only after this
    // returns.
    void edit(const std::string& panel, const std::function<void()>& actions) {
        ShipEditorPanels();
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name(panel);
        run(call, [&] {
            // Both handles are set before the actions run, since cell() and dragObject() work on
            // the surface. They serve only inside the actions: the window is closed at the end of
            // the run.
            main = waitForMainWindow("PLD - designs.pan");
            surface = DesignSurfaceIn(main);
            support::Require(surface != nullptr, "find the design surface");
            actions();
            user.press({VK_CONTROL, 'S'});
            // The save has to be done before the close box is clicked. Closing a panel that is
            // still marked as changed brings up a question, and nothing here would answer it.
            user.waitUntilIdle();
            user.clickCloseBox(main);
        });
    }
    POINT cell(int row, int column) const { return SurfaceCellPoint(surface, row, column); }
    /// Shows the frame of the object at the cell, and drags it from there to another cell.
    void dragObject(int row, int column, int toRow, int toColumn) {
        user.click(cell(row, column));
        user.doubleClick(cell(row, column));
        // The object moves by the distance between the two cells, and its corner does not land on
        // the target. Any cell that belongs to the object will do as a grip: from (7, 15) to (8,
        // 15) moves it one row down.
        user.drag(cell(row, column), cell(toRow, toColumn));
    }

    HWND main = nullptr;
    HWND surface = nullptr;
};

/// TABBED: a group of four fields, and a field below it that comes first in the tab order.
constexpr struct {
    runtime::FieldId id;
    int row, column;
    // The number expected when the panel is read back, not one that is written for every field:
    // WriteTabbed gives only field 5 its number.
    std::int16_t tab;
} kTabbedFields[]{{1, 2, 3, 2}, {2, 2, 13, 3}, {3, 4, 3, 4}, {4, 4, 13, 5}, {5, 8, 3, 1}};

void WriteTabbed() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("TABBED"), 40, 12));
    for (const auto& [id, row, column, tab] : kTabbedFields) {
        FieldWorkBlock field;
        // Field 5 gets tab number 1 and the others 0. The test expects those back as 2 to 5, in
        // the order in which they were added.
        field.layout.head = {.row = static_cast<std::int16_t>(row),
                             .column = static_cast<std::int16_t>(column),
                             .tabNumber = static_cast<std::int16_t>(id == 5 ? 1 : 0)};
        field.layout.width = 40;
        field.layout.maximumLength = field.layout.programLength = 4;
        ASSERT_NO_FATAL_FAILURE(writer.addField(field));
    }
    GroupWorkBlock group;
    // The area covers rows 1 to 5 and columns 1 to 20, so field 5 in row 8 stays outside. The
    // memberCount has to match the list handed to addGroup.
    group.layout = {.id = 1, .row = 1, .column = 1, .width = 200, .height = 50, .memberCount = 4};
    group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    group.attributes.border = runtime::BorderType::Default;
    const runtime::FieldId members[]{1, 2, 3, 4};
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(group, members));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

using DroppedInPlace = MemberSession;

TEST_F(DroppedInPlace, AGroupFrameLetGoWhereItWasKeepsTheTabOrderAndTheUndoLevel) {
    ASSERT_NO_FATAL_FAILURE(WriteTabbed());
    edit("TABBED", [&] {
        // A text, which undo is then to take back.
        user.click(cell(9, 30));
        ChooseMenu(user, 'I', 't');
        // The group's frame, let go where it was by the mouse, and then by the keys.
        user.click(cell(3, 9));
        user.doubleClick(cell(3, 9));
        user.click(cell(3, 9));
        // No arrow key comes between the two Returns, so the frame is still at its old place when
        // the second one arrives.
        user.press({VK_RETURN});
        user.press({VK_RETURN});
        // Undo must reach the text. Had either drop in place taken an undo level of its own, this
        // would take back that empty move, and the text would still be there for the last check to
        // find.
        ChooseMenu(user, 'E', 'u');
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("TABBED")));
    for (const auto& [id, row, column, tab] : kTabbedFields) {
        SCOPED_TRACE(id);
        auto field = ObjectToFetch<FieldWorkBlock>(id);
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.layout.head.tabNumber, tab);
        EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{row, column}));
    }
    // A text is looked up by its row and column, with no id. The cell is the one clicked before
    // the text was inserted, and an answer other than 0 means that no text is found there.
    StaticWorkBlock text;
    text.clearTexts();
    text.layout.row = 9;
    text.layout.column = 30;
    EXPECT_NE(reader.call(FunctionCode::GetStaticDef, &text), 0) << "the text is undone";
}

/// MEMBERS: a group with a field, a group that takes no members by its area with a field of its own list,
/// a repeat group of one field, and two fields beside them.
void WriteMembers() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("MEMBERS"), 40, 12));
    // Ids follow this order: 1 goes into the first group, 2 into the second, 3 into the repeat
    // group, while 4 and 5 start at column 28, beyond the twenty columns that the groups cover.
    for (const auto& [row, column] : {std::pair{2, 3}, {6, 3}, {9, 3}, {2, 28}, {9, 28}})
        ASSERT_NO_FATAL_FAILURE(writer.addField(row, column, 40, 4));
    GroupWorkBlock group;
    group.layout = {.id = 1, .row = 1, .column = 1, .width = 200, .height = 30, .memberCount = 1};
    group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    group.attributes.border = runtime::BorderType::Default;
    const runtime::FieldId first[]{1};
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(group, first));
    group.layout = {.id = 2, .row = 5, .column = 1, .width = 200, .height = 30, .memberCount = 1};
    group.attributes.selectType = runtime::GroupSelectType::NoMember;
    const runtime::FieldId second[]{2};
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(group, second));
    RepeatWorkBlock repeat;
    repeat.layout = {.id = 1,
                     .row = 9,
                     .column = 1,
                     .width = 200,
                     .height = 20,
                     .rows = 1,
                     .visibleRows = 1,
                     .columns = 1,
                     .visibleColumns = 1,
                     .memberCount = 1};
    repeat.attributes.border = runtime::BorderType::Default;
    const runtime::FieldId third[]{3};
    ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(repeat, third));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

using MovedMembers = MemberSession;

TEST_F(MovedMembers, AFieldDraggedIntoAGroupJoinsItAndAGroupOfNoMembersMovesAlone) {
    ASSERT_NO_FATAL_FAILURE(WriteMembers());
    edit("MEMBERS", [&] {
        // The field covers columns 28 to 31 and is gripped at its second cell. Going from 29 to 14
        // moves it fifteen columns left, to 13 to 16, wholly inside the first group. The next drag
        // does the same into the repeat group.
        dragObject(2, 29, 2, 14);
        dragObject(9, 29, 9, 14);
        // From a cell of its own, a row down.
        dragObject(7, 15, 8, 15);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("MEMBERS")));
    auto group = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_EQ(group.layout.memberCount, 2);
    auto repeat = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &repeat), 0);
    EXPECT_EQ(repeat.layout.memberCount, 2);
    // Each field must name its new owner in one place and 0 in the other: field 4 belongs to group
    // 1 and to no repeat group, field 5 the other way round.
    for (const auto& [id, groupId, repeatId] : {std::tuple{4, 1, 0}, {5, 0, 1}}) {
        SCOPED_TRACE(id);
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.layout.groupId, groupId);
        EXPECT_EQ(field.layout.repeatId, repeatId);
    }

    auto alone = ObjectToFetch<GroupWorkBlock>(2);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &alone), 0);
    EXPECT_EQ(runtime::CellOf(alone.layout), (runtime::Cell{6, 1}));
    auto left = ObjectToFetch<FieldWorkBlock>(2);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &left), 0);
    EXPECT_EQ(runtime::CellOf(left.layout.head), (runtime::Cell{6, 3})) << "the member stays";
}

/// LONGTAB: a repeat group of a hundred fields, with nothing behind their ids.
constexpr int kLongMembers = 100;

void WriteLongTable() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("LONGTAB"), 60, 14));
    std::vector<runtime::FieldId> members;
    for (int member = 0; member < kLongMembers; ++member) {
        // Ten fields to a row, five columns apart: member 0 is at row 1, column 1, member 37 at
        // row 4, column 36, and member 99 at row 10, column 46.
        ASSERT_NO_FATAL_FAILURE(writer.addField(1 + member / 10, 1 + 5 * (member % 10), 30, 1));
        members.push_back(static_cast<runtime::FieldId>(member + 1));
    }
    RepeatWorkBlock repeat;
    // Fifty columns by ten rows just take in the whole block of fields, whose last one ends at
    // column 48.
    repeat.layout = {.id = 1,
                     .row = 1,
                     .column = 1,
                     .width = 500,
                     .height = 100,
                     .rows = 1,
                     .visibleRows = 1,
                     .columns = 1,
                     .visibleColumns = 1,
                     .memberCount = kLongMembers};
    ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(repeat, members));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

using LongTable = MemberSession;

TEST_F(LongTable, ARepeatGroupOfMoreMembersThanHaveRoomForValuesKeepsThemAllWhenOneGoes) {
    ASSERT_NO_FATAL_FAILURE(WriteLongTable());
    edit("LONGTAB", [&] {
        // Cell (1, 2) lies in the first field, which covers columns 1 to 3, so the command from
        // the Edit menu removes that member and not the repeat group.
        user.click(cell(1, 2));
        ChooseMenu(user, 'E', 'o');
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("LONGTAB")));
    auto repeat = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &repeat), 0);
    EXPECT_EQ(repeat.layout.memberCount, kLongMembers - 1);
    // The count and the list are checked apart: 99 members need 198 bytes, and a list cut short
    // would fail here even if memberCount were right.
    EXPECT_EQ(repeat.textLengths()[runtime::kMemberListText], 2 * (kLongMembers - 1));
}

}  // namespace
}  // namespace editor
