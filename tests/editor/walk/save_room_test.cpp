// Saving a panel under a new name when the runtime has no room left for the copy that takes the name.
#include <gtest/gtest.h>

#include "editor/commands/panel_file.h"
#include "editor/entry/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/panels/panel_store.h"
#include "tests/editor/walk/full_pools.h"
#include "tests/editor/walk/linked_editor.h"
#include "tests/support/panel_file_client.h"

namespace editor {
namespace {

TEST(SaveRoom, WithNoRoomForTheCopyNothingIsWrittenAndTheWorkStays) {
    ASSERT_NO_FATAL_FAILURE(StartLinkedEditor(Name("ORDERS")));
    const support::StoredFile before = support::ReadStoredFile("designs.pan");
    {
        const FullPools full;
        EXPECT_EQ(WritePanel(Name("COPY"), true), Written::No);
    }
    EXPECT_EQ(Editor().editedPanel, Name("ORDERS"));
    SelectWorkWindow();
    EXPECT_EQ(runtime::PanelOf(runtime::CurrentWindow()).name(), Name("ORDERS"));
    const support::StoredFile after = support::ReadStoredFile("designs.pan");
    EXPECT_TRUE(after.members == before.members) << "ORDERS is not written as the copy";
}

}  // namespace
}  // namespace editor
