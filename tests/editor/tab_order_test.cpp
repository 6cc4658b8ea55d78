// The tab order of a panel's fields, set by picking them on the design surface.
#include <windows.h>

#include <gtest/gtest.h>

#include "editor/objects/object_blocks.h"
#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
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

}  // namespace
}  // namespace editor
