// Repeat groups as the user moves them among the groups of a panel, and asks for one where none can go.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "editor/objects/object_blocks.h"
#include "runtime/core/records/cell.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

using RepeatGroupEdits = EditorSession;

/// Adds a field and, around it, a one-column table with a border: the field's repeat group.
void AddFramedTable(StoredPanelWriter& writer) {
    // A fatal assertion only returns from the helper it stands in, so each call is wrapped for the
    // failure to stop the caller too. The field has to be added first: the member list below names
    // it by the id 1.
    ASSERT_NO_FATAL_FAILURE(writer.addField(2, 5, 60, 6));
    // Ten units of height make one row, so the height of 30 spans rows 2 to 4 around the field in
    // row 2. The table begins in column 2 and the field in column 5, which leaves a strip at the
    // left where the mouse meets the table and not its field.
    RepeatWorkBlock table = OneColumnTable({.row = 2, .column = 2, .width = 200, .height = 30});
    table.attributes.border = runtime::BorderType::Default;
    const runtime::FieldId member[]{1};
    ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(table, member));
}

/// BOXED: a table of one field, within a box whose group holds that field.
void WriteBoxedTable() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("BOXED"), 40, 16));
    ASSERT_NO_FATAL_FAILURE(AddFramedTable(writer));
    const runtime::FieldId member[]{1};
    GroupWorkBlock box;
    // Rows 1 to 6 from column 4 on: the field at (2, 5) lies inside, while the table's left edge
    // in column 2 sticks out. The memberCount must match the ids handed to addGroup.
    box.layout = {.id = 1, .row = 1, .column = 4, .width = 260, .height = 60, .memberCount = 1};
    box.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    box.attributes.border = runtime::BorderType::Default;
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(box, member));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

// The edit is made with the mouse and saved, then judged from the stored file through the runtime,
// so a change that only reached the screen would not pass. Six rows down take the table from rows
// 2-4 to rows 8-10, clear of the box that ends in row 6.
TEST_F(RepeatGroupEdits, AGroupAroundAMovedRepeatGroupLetsGoOfTheMembersThatLeftIt) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WriteBoxedTable());
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("BOXED");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND work = DesignSurfaceIn(main);
        support::Require(work != nullptr, "find the design surface");
        const auto cell = [&](int row, int column) { return SurfaceCellPoint(work, row, column); };
        // Picked left of the box, and dragged out of it, six rows down.
        user.click(cell(3, 2));
        // The first click makes the table current and the double click shows its frame; the drag
        // then moves the object by that frame, so the three steps keep this order.
        user.doubleClick(cell(3, 2));
        user.drag(cell(3, 2), cell(9, 2));
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("BOXED")));
    auto table = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &table), 0);
    // Fatal, because the checks below mean nothing if the drag did not take hold: row 2 plus six
    // is 8, and the column is unchanged.
    ASSERT_EQ(runtime::CellOf(table.layout), (runtime::Cell{8, 2})) << "the table was moved";
    auto field = ObjectToFetch<FieldWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{8, 5})) << "with its member";
    EXPECT_EQ(field.layout.repeatId, 1);
    // Membership is stored twice, as the field's groupId and as the group's own member list. Both
    // have to be let go, so this zero and the box's memberCount of 0 are checked separately.
    EXPECT_EQ(field.layout.groupId, 0) << "which lies outside the box now";
    auto box = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &box), 0);
    EXPECT_EQ(runtime::CellOf(box.layout), (runtime::Cell{1, 4})) << "the box stays where it is";
    EXPECT_EQ(box.layout.memberCount, 0);
}

void AddRadioButton(StoredPanelWriter& writer, int row, int column) {
    FieldWorkBlock button;
    button.layout.head.row = static_cast<std::int16_t>(row);
    button.layout.head.column = static_cast<std::int16_t>(column);
    button.layout.width = 70;
    // One assignment sets both lengths to 1, so the button's maximum and program lengths agree.
    button.layout.maximumLength = button.layout.programLength = 1;
    button.attributes.controlType = runtime::ControlType::RadioButton;
    ASSERT_NO_FATAL_FAILURE(writer.addField(button));
}

// Only the count of members is set here; the ids go to addGroup separately, and the caller keeps
// the two in step, as with the count 3 for the three ids in WriteNestedChoices.
GroupWorkBlock Choice(std::int16_t id, std::int16_t row, std::int16_t column, std::int16_t width,
                      std::int16_t height, std::int16_t members) {
    GroupWorkBlock group;
    group.layout = {
        .id = id, .row = row, .column = column, .width = width, .height = height, .memberCount = members};
    group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    group.attributes.border = runtime::BorderType::Default;
    return group;
}

/// CHOICES: a group of one choice (1) over rows 0-8, listing the radio buttons 1 and 2 of the group 2 at
/// rows 2-5 and the button 3 of the group 3 below it; each button is tied to its smaller group.
void WriteNestedChoices() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("CHOICES"), 40, 20));
    ASSERT_NO_FATAL_FAILURE(AddRadioButton(writer, 3, 5));
    ASSERT_NO_FATAL_FAILURE(AddRadioButton(writer, 4, 5));
    ASSERT_NO_FATAL_FAILURE(AddRadioButton(writer, 7, 5));
    const runtime::FieldId all[]{1, 2, 3}, pair[]{1, 2}, single[]{3};
    // The outer group lists all three buttons although each of them also stands in a smaller
    // group's list. A field has room for one groupId, so a button can be listed by two groups but
    // tied to just one. Group 2 covers rows 2 to 5 with the buttons in rows 3 and 4, and group 3
    // covers rows 6 and 7 with the button in row 7.
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(Choice(1, 0, 1, 300, 90, 3), all));
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(Choice(2, 2, 3, 150, 40, 2), pair));
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(Choice(3, 6, 3, 150, 20, 1), single));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

/// TABLED: a table of one field within a box (group 1) that lists the field, and a group (2) drawn over
/// the field inside the table, to which the field is tied.
void WriteTableWithGroupInBox() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("TABLED"), 40, 16));
    ASSERT_NO_FATAL_FAILURE(AddFramedTable(writer));
    const runtime::FieldId member[]{1};
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(Choice(1, 1, 4, 260, 60, 1), member));
    // One row high, so it lies wholly within the table's rows 2 to 4 and has to travel with the
    // table when that is dragged out of the box.
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(Choice(2, 2, 4, 100, 10, 1), member));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

// Covers enclosing groups to which the moved fields are not tied: they only list them. Clearing
// groupId alone would miss these lists, and clearing it for every moved field would wrongly cut
// the tie to the inner group that moved along.
TEST_F(RepeatGroupEdits, AnEnclosingGroupLetsGoOfTheFieldsMovedOutOfItWithTheirOwnGroup) {
    const struct {
        const char* what;
        void (*write)();
        const char* panel;
        // Cells are row first, then column. The field moves by the same distance as the drag: from
        // row 2 to 11 is nine rows, which takes field 1 of CHOICES from row 3 to 12; six rows take
        // the field of TABLED from 2 to 8.
        runtime::Cell from, to;
        /// Where the field 1 lies afterwards.
        std::int16_t movedRow;
        /// The fields that the group 1 lists afterwards, and each field's group.
        std::vector<runtime::FieldId> enclosed;
        std::vector<std::pair<runtime::FieldId, std::int16_t>> ties;
    } kCases[] = {
        {"a group of choices dragged out of the group around it",
         WriteNestedChoices,
         "CHOICES",
         {2, 12},
         {11, 12},
         12,
         {3},
         {{1, 2}, {2, 2}, {3, 3}}},
        {"a table dragged out of a box, with a group within it",
         WriteTableWithGroupInBox,
         "TABLED",
         {3, 2},
         {9, 2},
         8,
         {},
         {{1, 2}}},
    };
    for (const auto& [what, write, panel, from, to, movedRow, enclosed, ties] : kCases) {
        // Names the case in a failure. A fatal failure in this loop ends the whole test, so the
        // cases after it do not run.
        SCOPED_TRACE(what);
        ShipEditorPanels();
        ASSERT_NO_FATAL_FAILURE(write());
        EditorCall call;
        call.setFile("designs.pan");
        call.name.panel = Name(panel);
        run(call, [&] {
            const HWND main = waitForMainWindow("PLD - designs.pan");
            const HWND work = DesignSurfaceIn(main);
            support::Require(work != nullptr, "find the design surface");
            const auto cell = [&](runtime::Cell at) {
                // The cell gives its row first but the point wants x first, hence the column in
                // front. The added pixels keep the point off the cell's corner, where it would
                // border on its neighbours.
                return support::ScreenPoint(work, at.column * kCellWidth + 4, at.row * kCellHeight + 8);
            };
            user.click(cell(from));
            user.doubleClick(cell(from));
            user.drag(cell(from), cell(to));
            SaveAndClose(user, main);
        });

        ShippedRuntime reader("kv3local");
        ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name(panel)));
        auto moved = ObjectToFetch<FieldWorkBlock>(1);
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &moved), 0);
        EXPECT_EQ(moved.layout.head.row, movedRow) << "the field was moved";
        auto around = ObjectToFetch<GroupWorkBlock>(1);
        ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &around), 0);
        // The group's texts begin with its member ids, as many as memberCount says. The vector
        // gets its size first because memcpy fills elements that already exist; in CHOICES the
        // count drops from 3 to 1 and the list is {3}.
        std::vector<runtime::FieldId> listed(common::AsLength(around.layout.memberCount));
        std::memcpy(listed.data(), around.texts.data(), listed.size() * sizeof(runtime::FieldId));
        EXPECT_EQ(listed, enclosed);
        for (const auto& [id, group] : ties) {
            SCOPED_TRACE(id);
            auto field = ObjectToFetch<FieldWorkBlock>(id);
            ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
            // The tie to the inner group survives the move: buttons 1 and 2 stay with group 2, and
            // button 3, which was not dragged, with group 3.
            EXPECT_EQ(field.layout.groupId, group);
        }
    }
}

TEST_F(RepeatGroupEdits, TheRepeatGroupToolOnTheToolbarIsRefusedBeforeACellIsPicked) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("toolbar.pan");
    run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - toolbar.pan");
        ChooseMenu(user, 'T', 'c');
        user.click(ToolPoint("Repeat"));
        const HWND box = WindowTitled("Error");
        // Not fatal, so that the steps below still run, answer the box and close the editor.
        EXPECT_NE(box, nullptr) << "refused at once";
        if (box == nullptr) {
            // The tool waits for a cell first: one on the toolbar, where it is refused after all.
            const HWND surface = DesignSurfaceIn(main);
            support::Require(surface != nullptr, "find the design surface");
            const RECT below = support::ScreenRectOf(surface);
            // Screen coordinates: 20 pixels above the surface's top edge is on the toolbar. The
            // click brings up the late refusal, so that the answer below finds a box in either
            // case.
            user.click({below.left + 40, below.top - 20});
        }
        EXPECT_EQ(user.answerMessageBox("Error"), "Repeat groups not allowed in toolbar");
        user.clickCloseBox(main);
        user.answerMessageBox("Exit current panel", IDNO);
    });
}

}  // namespace
}  // namespace editor
