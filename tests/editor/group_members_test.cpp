// A group that grows over more fields than its record holds.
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

/// GRID: sixty small fields in six rows, and a narrow group of one choice along their left, which holds
/// none yet.
void WriteGrid() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("GRID"), 40, 12));
    for (int row = 2; row < 8; ++row) {
        for (int column = 2; column < 32; column += 3)
            ASSERT_NO_FATAL_FAILURE(writer.addField(row, column, 20, 1));
    }
    GroupWorkBlock group;
    group.layout = {.id = 1, .row = 1, .column = 1, .width = 20, .height = 80};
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
    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("GRID")));
    auto group = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_GE(group.layout.height, 70) << "the group was drawn over all the rows ";
    EXPECT_EQ(group.layout.memberCount, 50);
    EXPECT_EQ(group.textLengths()[runtime::kMemberListText], 100);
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
    ASSERT_NO_FATAL_FAILURE(writer.addField(1, 36, 20, 1));
    for (std::int16_t id = 1; id <= 11; ++id) {
        GroupWorkBlock group;
        group.layout = {
            .id = id, .row = 2, .column = static_cast<std::int16_t>(3 * id - 1), .width = 20, .height = 10};
        group.attributes.selectType = runtime::GroupSelectType::NoMember;
        ASSERT_NO_FATAL_FAILURE(writer.addGroup(group));
    }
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
        const auto cell = [&](int row, int column) {
            return support::ScreenPoint(work, column * kCellWidth + 4, row * kCellHeight + 8);
        };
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
    ASSERT_EQ(runtime::CellOf(repeat.layout), (runtime::Cell{4, 4}));
    for (std::int16_t id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        auto group = ObjectToFetch<GroupWorkBlock>(id);
        ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
        EXPECT_EQ(runtime::CellOf(group.layout), (runtime::Cell{5, 3 * id + 2}));
    }
}

}  // namespace
}  // namespace editor
