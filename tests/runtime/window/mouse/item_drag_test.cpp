#include <gtest/gtest.h>

#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/converse_block.h"
#include "tests/support/input.h"
#include "tests/support/picture.h"
#include "tests/support/user.h"

namespace runtime {
namespace {

using namespace support;

/// A conversation that opens PANEL's window and lets the user pick and drag its items.
ConverseBlock DraggingItemsOf(const Name& panel) {
    ConverseBlock block;
    block.control.panelName = panel;
    block.options.open = OpenOption::OpenWindow;
    block.control.capture = CaptureRequest::DragItems;
    return block;
}

TEST(ItemDrag, ADoubleClickPicksAFieldWhoseFrameIsDraggedToItsNewCell) {
    const RuntimeClient runtime = LinkedRuntime();
    User user(::GetModuleHandleA(nullptr));
    CompilePanels(runtime, R"(panel P size=40x10 title=Drag window=dialog keys=Enter
  entry 2,4 length=6
  text 7,2 "Label"
end)");
    ConverseBlock block = DraggingItemsOf(Name("P"));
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
    ConverseBlock block = DraggingItemsOf(Name("P"));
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

/// Where the frame drawn over the window's white lies, in the rows from `top` to `bottom`.
RECT FrameOn(HWND window, int top, int bottom) {
    RECT client{};
    ::GetClientRect(window, &client);
    RECT area{0, top, client.right, bottom};
    ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    RECT frame = Picture::ofScreen(area).boundsOf(RGB(0, 0, 0),
                                                  {0, 0, area.right - area.left, area.bottom - area.top});
    ::OffsetRect(&frame, 0, top);
    return frame;
}

TEST(ItemDrag, AMovedFrameKeepsToTheCellsWhereTheyAreNotWholePixelsWide) {
    // Eight columns of the design are 60 pixels of the screen.
    const int screenWidth = ::GetSystemMetrics(SM_CXSCREEN);
    ::SetEnvironmentVariableA("PLDOWD", std::to_string(screenWidth * 64 / 60).c_str());
    ::SetEnvironmentVariableA("PLDOHT", std::to_string(::GetSystemMetrics(SM_CYSCREEN)).c_str());
    const RuntimeClient runtime = LinkedRuntime();
    User user(::GetModuleHandleA(nullptr));
    CompilePanels(runtime, R"(panel P size=40x10 title=Drag window=dialog keys=Enter
  entry 2,4 length=6
end)");
    ConverseBlock block = DraggingItemsOf(Name("P"));
    HWND window = nullptr;
    int per8 = 60;
    const auto x = [&](int column) { return column * per8 / 8; };
    user.during([&] { runtime.call(FunctionCode::ConversePanel, &block); },
                [&] {
                    window = WindowTitled("Drag");
                    user.doubleClick(ScreenPoint(window, x(4) + 12, 2 * 16 + 8));
                });
    ASSERT_EQ(block.record.ended.id, 1);
    WindowBlock shown{.definition{.name = Name("P")}};
    runtime.call(FunctionCode::GetWindowDef, &shown);
    per8 = shown.state.pixelsPer8Columns;
    ASSERT_NE(per8 % 8, 0) << "cells of whole pixels show nothing";

    RECT frame{};
    block.options.open = {};
    user.during([&] { runtime.call(FunctionCode::ConversePanel, &block); },
                [&] {
                    const POINT start = ScreenPoint(window, x(4) + 12, 2 * 16 + 8);
                    user.act([&] {
                        MoveMouse(start);
                        PressMouse();
                    });
                    // A column at a time.
                    for (int step = 1; step <= 3; ++step) {
                        user.act([&] { MoveMouse({start.x + step * 8, start.y}); });
                    }
                    frame = FrameOn(window, 2 * 16 - 8, 3 * 16 + 8);
                    user.act([&] { ReleaseMouse(); });
                });
    EXPECT_EQ(block.record.endedColumn, 7);
    // Two pixels left of the field, and a pen three pixels wide centred there.
    EXPECT_EQ(frame.left, x(7) - 2 - 1);

    runtime.call(FunctionCode::EndSession);
}

}  // namespace
}  // namespace runtime
