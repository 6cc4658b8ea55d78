// Repeat groups as the user moves them among the groups of a panel, and asks for one where none can go.
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/objects/object_blocks.h"
#include "runtime/core/records/cell.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

using RepeatGroupEdits = EditorSession;

/// BOXED: a table of one field, within a box whose group holds that field.
void WriteBoxedTable() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("BOXED"), 40, 16));
    ASSERT_NO_FATAL_FAILURE(writer.addField(2, 5, 60, 6));
    RepeatWorkBlock table = OneColumnTable({.row = 2, .column = 2, .width = 200, .height = 30});
    table.attributes.border = runtime::BorderType::Default;
    const runtime::FieldId member[]{1};
    ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(table, member));
    GroupWorkBlock box;
    box.layout = {.id = 1, .row = 1, .column = 4, .width = 260, .height = 60, .memberCount = 1};
    box.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    box.attributes.border = runtime::BorderType::Default;
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(box, member));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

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
        const auto cell = [&](int row, int column) {
            return support::ScreenPoint(work, column * kCellWidth + 4, row * kCellHeight + 8);
        };
        // Picked left of the box, and dragged out of it, six rows down.
        user.click(cell(3, 2));
        user.doubleClick(cell(3, 2));
        user.drag(cell(3, 2), cell(9, 2));
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("BOXED")));
    auto table = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &table), 0);
    ASSERT_EQ(runtime::CellOf(table.layout), (runtime::Cell{8, 2})) << "the table was moved";
    auto field = ObjectToFetch<FieldWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
    EXPECT_EQ(runtime::CellOf(field.layout.head), (runtime::Cell{8, 5})) << "with its member";
    EXPECT_EQ(field.layout.repeatId, 1);
    EXPECT_EQ(field.layout.groupId, 0) << "which lies outside the box now";
    auto box = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &box), 0);
    EXPECT_EQ(runtime::CellOf(box.layout), (runtime::Cell{1, 4})) << "the box stays where it is";
    EXPECT_EQ(box.layout.memberCount, 0);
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
        EXPECT_NE(box, nullptr) << "refused at once";
        if (box == nullptr) {
            // The tool waits for a cell first: one on the toolbar, where it is refused after all.
            const HWND surface = DesignSurfaceIn(main);
            support::Require(surface != nullptr, "find the design surface");
            const RECT below = support::ScreenRectOf(surface);
            user.click({below.left + 40, below.top - 20});
        }
        EXPECT_EQ(user.answerMessageBox("Error"), "Repeat groups not allowed in toolbar");
        user.clickCloseBox(main);
        user.answerMessageBox("Exit current panel", IDNO);
    });
}

}  // namespace
}  // namespace editor
