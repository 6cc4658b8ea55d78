// Undo when the runtime has no room left for the copy that it puts back: the work stays as it is, and so
// does the copy, for an undo once there is room again.
#include <gtest/gtest.h>

#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/object_pools.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/panels/panel_store.h"
#include "tests/editor/walk/linked_editor.h"

namespace editor {
namespace {

/// Of ORDERS: the field AMOUNT.
constexpr runtime::FieldId kAmount = 5;

/// Takes every pool's room, down to the smallest objects, and gives it back when it goes.
class FullPools {
    /// Its length word alone.
    static constexpr std::size_t kSmallestObject = 2;

public:
    FullPools() {
        for (std::size_t size = 65534; size >= kSmallestObject; size /= 2) {
            while (const runtime::PoolObject object = runtime::AllocateObject(size)) taken_.push_back(object);
        }
    }
    ~FullPools() {
        for (const runtime::PoolObject object : taken_) runtime::DeleteObject(object);
    }
    FullPools(const FullPools&) = delete;
    FullPools& operator=(const FullPools&) = delete;

private:
    std::vector<runtime::PoolObject> taken_;
};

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
