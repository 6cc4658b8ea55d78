// The tab order of a panel's fields, set by picking them on the design surface.
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/editor/main_window_parts.h"
#include "tests/editor/stored_panels.h"
#include "tests/support/input.h"

namespace editor {
namespace {

class TabOrder : public EditorSession {
protected:
    POINT cell(int row, int column) const {
        return support::ScreenPoint(surface, column * 8 + 4, row * 16 + 8);
    }
    HWND surface = nullptr;
};

TEST_F(TabOrder, PickingFieldsNumbersThemInTheOrderPickedUntilAClickBesideThem) {
    ShipEditorPanels();
    EditorCall call;
    call.setFile("designs.pan");
    run(call, [&] {
        user.answerMessageBox("Open file", IDYES);
        const HWND main = waitForMainWindow("PLD - designs.pan");
        surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        for (const int row : {2, 4, 6}) {
            user.click(cell(row, 2));
            ChooseMenu(user, 'I', 'e');
        }
        ChooseMenu(user, 'P', 'b');
        // Each one picked beside its first cell; the one picked again keeps its number.
        for (const auto& [row, column] : {std::pair{6, 5}, {2, 4}, {6, 3}, {4, 6}})
            user.click(cell(row, column));
        // Beside every field: the picking ends, and the next click is the surface's own.
        user.click(cell(9, 20));
        user.click(cell(2, 3));
        SaveNewPanel(user, "orders");
        user.clickCloseBox(main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("ORDERS")));
    for (const auto& [id, tab] : {std::pair{1, 2}, {2, 3}, {3, 1}}) {
        SCOPED_TRACE(id);
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.layout.head.tabNumber, tab);
    }
}

/// TABS: a plain field, a display-only one, a group of two with a long title and a repeat group of two with
/// initial values. The plain field comes last in the tab order.
constexpr std::string_view kLongTitle =
    "Shipping by road, by rail or by sea, whichever costs the least this week";
const std::string kTableArea = MemberArea({5, 6}, {3, 3}, {10, 10}, std::string(60, 'v'));

void WriteTabs() {
    StoredPanelWriter writer;
    ASSERT_NO_FATAL_FAILURE(writer.start("designs.pan", Name("TABS"), 40, 12));
    const struct {
        int row, column;
        std::int16_t tab;
        bool displayOnly;
    } kFields[]{{1, 2, 20, false},  {3, 2, 12, true},  {5, 2, 13, false},
                {5, 12, 14, false}, {8, 2, 15, false}, {8, 12, 16, false}};
    for (const auto& [row, column, tab, displayOnly] : kFields) {
        FieldWorkBlock field;
        field.layout.head = {.row = static_cast<std::int16_t>(row),
                             .column = static_cast<std::int16_t>(column),
                             .tabNumber = tab};
        field.layout.width = 40;
        field.layout.maximumLength = field.layout.programLength = 4;
        if (displayOnly) field.attributes.protection = runtime::Protection::DisplayOnly;
        ASSERT_NO_FATAL_FAILURE(writer.addField(field));
    }
    GroupWorkBlock group;
    group.layout = {.id = 1, .row = 5, .column = 1, .width = 200, .height = 10, .memberCount = 2};
    group.attributes.selectType = runtime::GroupSelectType::SingleSelect;
    const runtime::FieldId members[]{3, 4};
    ASSERT_NO_FATAL_FAILURE(writer.addGroup(group, members, kLongTitle));
    const RepeatWorkBlock table = OneColumnTable({.row = 8, .width = 200, .rows = 3, .memberCount = 2});
    ASSERT_NO_FATAL_FAILURE(writer.addRepeatGroup(table, kTableArea, 4));
    ASSERT_NO_FATAL_FAILURE(writer.finish());
}

TEST_F(TabOrder, NumbersGroupsAsAWholeKeepingTheirRecordsAndLeavesTheCurrentFieldEditable) {
    ShipEditorPanels();
    ASSERT_NO_FATAL_FAILURE(WriteTabs());
    EditorCall call;
    call.setFile("designs.pan");
    call.name.panel = Name("TABS");
    run(call, [&] {
        const HWND main = waitForMainWindow("PLD - designs.pan");
        surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        user.click(cell(1, 3));
        ChooseMenu(user, 'P', 'b');
        // The plain field, the display-only one, the group's second member, the repeat group's second.
        for (const auto& [row, column] : {std::pair{1, 3}, {3, 3}, {5, 13}, {8, 13}})
            user.click(cell(row, column));
        user.click(cell(11, 30));
        // The field that was current is renamed in the object text line afterwards.
        user.click(LinePartIn(main, LinePart::ObjectName));
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type("FIRST\r");
        user.waitUntilIdle();
        SaveAndClose(user, main);
    });

    ShippedRuntime reader("kv3local");
    ASSERT_NO_FATAL_FAILURE(LoadStoredPanel(reader, "designs.pan", Name("TABS")));
    // The runtime gives the numbers as places in the tab order. The plain field comes first now; each group
    // is numbered from its first member, whichever was picked, and so keeps its place after it.
    for (const auto& [id, tab] : {std::pair{1, 1}, {2, 0}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}) {
        SCOPED_TRACE(id);
        auto field = ObjectToFetch<FieldWorkBlock>(static_cast<runtime::FieldId>(id));
        ASSERT_EQ(reader.call(FunctionCode::GetFieldDef, &field), 0);
        EXPECT_EQ(field.layout.head.tabNumber, tab);
        if (id == 1) {
            EXPECT_EQ(field.attributes.name.trimmed(), "FIRST");
        }
    }
    auto group = ObjectToFetch<GroupWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetGroupDef, &group), 0);
    EXPECT_EQ(group.layout.memberCount, 2);
    EXPECT_EQ(TextIn(std::span(group.lengths).subspan(4), group.texts.data(), 1), kLongTitle);
    // The initial values go back with the members, however far they reach.
    auto table = ObjectToFetch<RepeatWorkBlock>(1);
    ASSERT_EQ(reader.call(FunctionCode::GetRepeatGroupDef, &table), 0);
    ASSERT_GE(table.textsLength(), kTableArea.size());
    EXPECT_EQ(std::string_view(table.texts.data(), kTableArea.size()), kTableArea);
}

}  // namespace
}  // namespace editor
