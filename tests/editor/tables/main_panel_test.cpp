// The main window's panel against the layout that the editor opens the main window with: the panel takes
// the rows above the screen area, across the whole window, and no more, so that the panes under it neither
// cover it nor leave a gap.
#include <gtest/gtest.h>

#include "editor/calls/blocks.h"
#include "editor/entry/names.h"
#include "editor/windows/main_window.h"
#include "runtime/core/calls/function_code.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/runtime_client.h"

namespace editor {
namespace {

TEST(MainWindowPanel, FillsTheRowsAboveTheScreenArea) {
    support::ShippedRuntime reader("kv3local");
    ASSERT_EQ(support::OpenPanelFile(reader, support::BuildPath("dist/pld.pan")), 0);
    ASSERT_EQ(reader.callWithName(runtime::FunctionCode::LoadPanel, names::kMainWindow), 0);
    PanelBlock header;
    header.properties.name = names::kMainWindow;
    ASSERT_EQ(reader.call(runtime::FunctionCode::GetPanelDef, &header), 0);
    const WindowLayout& layout = EditorLayout();
    EXPECT_EQ(header.geometry.height, layout.screenRow);
    EXPECT_EQ(header.geometry.width, layout.mainWidth);
    EXPECT_LT(layout.screenRow, layout.mainHeight) << "room for the screen area";
}

}  // namespace
}  // namespace editor
