// A group that grows over more fields than its record holds.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>

#include "editor/objects/object_blocks.h"
#include "runtime/core/records/cell.h"
#include "tests/editor/editor_session.h"
#include "tests/support/input.h"

namespace editor {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;

HWND SurfaceCaptioned(HWND main, const std::string& caption) {
    struct Search {
        const std::string& caption;
        HWND found = nullptr;
    } search{caption};
    ::EnumChildWindows(
        main,
        [](HWND child, LPARAM context) WINAPI -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(context);
            if (support::TextOf(child) != wanted.caption) return TRUE;
            wanted.found = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

/// GRID: sixty small fields in six rows, and a narrow group of one choice along their left, which holds
/// none yet.
void WriteGrid() {
    ShippedRuntime writer("kv3local");
    ASSERT_EQ(support::CreatePanelFile(writer, "designs.pan"), 0);
    PanelBlock grid;
    grid.lengths[3] = 0;
    grid.properties.name = Name("GRID");
    grid.geometry = {.width = 40, .height = 12, .cellWidth = kCellWidth, .cellHeight = kCellHeight};
    ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &grid), 0);
    for (int row = 2; row < 8; ++row) {
        for (int column = 2; column < 32; column += 3) {
            FieldWorkBlock field;
            field.layout.head.row = static_cast<std::int16_t>(row);
            field.layout.head.column = static_cast<std::int16_t>(column);
            field.layout.width = 20;
            field.layout.maximumLength = field.layout.programLength = 1;
            ASSERT_EQ(writer.call(FunctionCode::SetFieldDef, &field), 0);
        }
    }
    GroupWorkBlock group;
    group.layout = {.id = 1, .row = 1, .column = 1, .width = 20, .height = 80};
    group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    group.attributes.border = runtime::BorderType::Default;
    group.lengths[3] = group.lengths[4] = 0;
    ASSERT_EQ(writer.call(FunctionCode::SetGroupDef, &group), 0);
    ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
    writer.call(FunctionCode::CloseFile);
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
        const HWND work = SurfaceCaptioned(main, "No name");
        support::Require(work != nullptr, "find the design surface");
        const auto at = [&](int x, int y) { return support::ScreenPoint(work, x, y); };
        // Its right edge, beyond the border, goes thirty columns on, over all the fields.
        user.click(at(12, 24));
        user.doubleClick(at(12, 24));
        user.drag(at(3 * kCellWidth + 7, 24), at(33 * kCellWidth + 7, 24));
        support::SaveScreenshot(main, "full-group.bmp");
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
        user.clickCloseBox(main);
    });

    const support::StoredFile stored = support::ReadStoredFile("designs.pan");
    EXPECT_EQ(stored.flaws, "");
    ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, "designs.pan"), 0);
    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("GRID")), 0);
    GroupWorkBlock group;
    group.clearTexts();
    group.layout.id = 1;
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_GE(group.layout.height, 70) << "the group was drawn over all the rows ";
    EXPECT_EQ(group.layout.memberCount, 50);
    EXPECT_EQ(group.lengths[4], 100);
    for (const auto& [id, inGroup] : {std::pair{1, 1}, {50, 1}, {51, 0}, {60, 0}}) {
        SCOPED_TRACE(id);
        FieldWorkBlock field;
        field.clearTexts();
        field.layout.head.id = static_cast<runtime::FieldId>(id);
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.layout.groupId, inGroup);
    }
}

/// TABLE: a repeat group of one field, within which lie eleven groups side by side.
void WriteTableOfGroups() {
    ShippedRuntime writer("kv3local");
    ASSERT_EQ(support::CreatePanelFile(writer, "designs.pan"), 0);
    PanelBlock table;
    table.lengths[3] = 0;
    table.properties.name = Name("TABLE");
    table.geometry = {.width = 60, .height = 16, .cellWidth = kCellWidth, .cellHeight = kCellHeight};
    ASSERT_EQ(writer.call(FunctionCode::SetPanelDef, &table), 0);
    FieldWorkBlock field;
    field.layout.head.row = 1;
    field.layout.head.column = 36;
    field.layout.width = 20;
    field.layout.maximumLength = field.layout.programLength = 1;
    ASSERT_EQ(writer.call(FunctionCode::SetFieldDef, &field), 0);
    for (std::int16_t id = 1; id <= 11; ++id) {
        GroupWorkBlock group;
        group.layout = {
            .id = id, .row = 2, .column = static_cast<std::int16_t>(3 * id - 1), .width = 20, .height = 10};
        group.attributes.selectType = runtime::GroupSelectType::NoMember;
        group.lengths[3] = group.lengths[4] = 0;
        ASSERT_EQ(writer.call(FunctionCode::SetGroupDef, &group), 0);
    }
    RepeatWorkBlock repeat;
    repeat.layout = {.id = 1,
                     .row = 1,
                     .column = 1,
                     .width = 380,
                     .height = 30,
                     .rows = 1,
                     .visibleRows = 1,
                     .columns = 1,
                     .visibleColumns = 1,
                     .memberCount = 1};
    repeat.attributes.border = runtime::BorderType::Default;
    const runtime::FieldId member = 1;
    std::memcpy(repeat.texts.data(), &member, sizeof member);
    repeat.lengths[3] = repeat.lengths[4] = sizeof member;
    ASSERT_EQ(writer.call(FunctionCode::SetRepeatGroupDef, &repeat), 0);
    ASSERT_EQ(writer.call(FunctionCode::WritePanel), 0);
    writer.call(FunctionCode::CloseFile);
}

TEST_F(GroupMembers, EveryGroupWithinAMovedRepeatGroupGoesAlongHoweverManyThereAre) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WriteTableOfGroups());
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("TABLE");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        const HWND work = SurfaceCaptioned(main, "No name");
        support::Require(work != nullptr, "find the design surface");
        const auto cell = [&](int row, int column) {
            return support::ScreenPoint(work, column * kCellWidth + 4, row * kCellHeight + 8);
        };
        // Picked where it has neither member nor group, and dragged three rows down and three columns on.
        user.click(cell(3, 20));
        user.doubleClick(cell(3, 20));
        user.drag(cell(3, 20), cell(6, 23));
        support::SaveScreenshot(main, "moved-table.bmp");
        user.press({VK_CONTROL, 'S'});
        user.waitUntilIdle();
        user.clickCloseBox(main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, "designs.pan"), 0);
    ASSERT_EQ(reader.callWithName(FunctionCode::LoadPanel, Name("TABLE")), 0);
    RepeatWorkBlock repeat;
    repeat.clearTexts();
    repeat.layout.id = 1;
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &repeat), 0);
    ASSERT_EQ(runtime::CellOf(repeat.layout), (runtime::Cell{4, 4}));
    for (std::int16_t id = 1; id <= 11; ++id) {
        SCOPED_TRACE(id);
        GroupWorkBlock group;
        group.clearTexts();
        group.layout.id = id;
        ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
        EXPECT_EQ(runtime::CellOf(group.layout), (runtime::Cell{5, 3 * id + 2}));
    }
}

}  // namespace
}  // namespace editor
