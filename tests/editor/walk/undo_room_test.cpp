// Undo when the runtime has no room left for the copy that it puts back: the work stays as it is, and so
// does the copy, for an undo once there is room again.
#include <gtest/gtest.h>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/panels/panel_store.h"
#include "tests/editor/walk/full_pools.h"
#include "tests/editor/walk/linked_editor.h"

namespace editor {
namespace {

/// Of ORDERS: the field AMOUNT.
constexpr runtime::FieldId kAmount = 5;

bool WorkPanelHasAmount() {
    SelectWorkWindow();
    FieldBlock field(kAmount);
    return Call(FunctionCode::GetFieldDef, field) == Result::Ok;
}

TEST(UndoRoom, WithNoRoomForTheCopyKeepsTheWorkAndTheCopyForALaterUndo) {
    ASSERT_NO_FATAL_FAILURE(StartLinkedEditor(Name("ORDERS")));
    TakeUndoSnapshot();
    SelectWorkWindow();
    FieldBlock amount(kAmount);
    ASSERT_EQ(Call(FunctionCode::DeleteField, amount), Result::Ok);

    {
        const FullPools full;
        UndoLastChange();
        const runtime::Window work = runtime::CurrentWindow();
        EXPECT_EQ(runtime::PanelOf(work).name(), Name("ORDERS")) << "the work window keeps its panel";
        EXPECT_FALSE(WorkPanelHasAmount()) << "with the change in it";
        EXPECT_TRUE(Editor().modified);
    }
    UndoLastChange();
    EXPECT_TRUE(WorkPanelHasAmount()) << "the copy was kept";
    UndoLastChange();
    EXPECT_FALSE(WorkPanelHasAmount()) << "and the change was kept in its turn";
}

}  // namespace
}  // namespace editor
