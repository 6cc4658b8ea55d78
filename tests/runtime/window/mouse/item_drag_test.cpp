#include <gtest/gtest.h>

#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/converse_block.h"
#include "tests/support/input.h"
#include "tests/support/user.h"

namespace runtime {
namespace {

using namespace support;

TEST(ItemDrag, ADoubleClickPicksAFieldWhoseFrameIsDraggedToItsNewCell) {
    const RuntimeClient runtime = LinkedRuntime();
    User user(::GetModuleHandleA(nullptr));
    CompilePanels(runtime, R"(panel P size=40x10 title=Drag window=dialog keys=Enter
  entry 2,4 length=6
  text 7,2 "Label"
end)");
    ConverseBlock block;
    block.control.panelName = Name("P");
    block.options.open = OpenOption::OpenWindow;
    block.control.capture = CaptureRequest::DragItems;
    POINT item{};
    // A double click counts as Enter; it reports the item that it has picked.
    user.during([&] { runtime.call(FunctionCode::ConversePanel, &block); },
                [&] {
                    item = ScreenPoint(WindowTitled("Drag"), 4 * 8 + 24, 2 * 16 + 8);
                    user.doubleClick(item);
                    SaveScreenshot(WindowTitled("Drag"), "picked.bmp");
                });
    EXPECT_EQ(block.record.key, key::kEnter);
    EXPECT_EQ(block.record.ended.id, 1);

    block.options.open = {};
    user.during([&] { runtime.call(FunctionCode::ConversePanel, &block); },
                [&] {
                    user.drag(item, {item.x + 3 * 8, item.y + 2 * 16});
                });
    EXPECT_EQ(block.record.key, key::kEnter);
    EXPECT_EQ(block.record.ended.id, 1);
    EXPECT_EQ(block.record.endedRow, 4);
    EXPECT_EQ(block.record.endedColumn, 7);
    EXPECT_EQ(block.record.endedOffset, 60) << "its width, unchanged";
    EXPECT_EQ(block.record.endedTop, 0) << "its height, unchanged";

    runtime.call(FunctionCode::EndSession);
}

TEST(ItemDrag, AFrameDraggedWhileTheWindowScrollsReportsTheCellThatItReachedInThePanel) {
    const RuntimeClient runtime = LinkedRuntime();
    User user(::GetModuleHandleA(nullptr));
    CompilePanels(runtime, R"(panel P size=40x10 virtual-size=40x30 title=Drag window=dialog keys=Enter
  entry 2,4 length=6
end)");
    ConverseBlock block;
    block.control.panelName = Name("P");
    block.options.open = OpenOption::OpenWindow;
    block.control.capture = CaptureRequest::DragItems;
    POINT item{};
    HWND window = nullptr;
    user.during([&] { runtime.call(FunctionCode::ConversePanel, &block); },
                [&] {
                    window = WindowTitled("Drag");
                    item = ScreenPoint(window, 4 * 8 + 24, 2 * 16 + 8);
                    user.doubleClick(item);
                });
    ASSERT_EQ(block.record.ended.id, 1);

    block.options.open = {};
    user.during([&] { runtime.call(FunctionCode::ConversePanel, &block); },
                [&] {
                    user.act([&] {
                        MoveMouse(item);
                        PressMouse();
                    });
                    user.act([&] { MoveMouse({item.x + 8, item.y}); });
                    user.act([&] { ::SendMessageA(window, WM_VSCROLL, SB_LINEDOWN, 0); });
                    user.act([&] {
                        MoveMouse({item.x + 3 * 8, item.y + 2 * 16});
                        ReleaseMouse();
                    });
                });
    WindowBlock shown{.definition{.name = Name("P")}};
    runtime.call(FunctionCode::GetWindowDef, &shown);
    const int scrolled = shown.state.firstShownRow;
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(block.record.key, key::kEnter);
    EXPECT_EQ(block.record.endedRow, 4 + scrolled) << "the rows scrolled over count too";
    EXPECT_EQ(block.record.endedColumn, 7);

    runtime.call(FunctionCode::EndSession);
}

}  // namespace
}  // namespace runtime
