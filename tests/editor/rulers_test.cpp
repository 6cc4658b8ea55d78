// The form edition of the editor: under the form printer's prefix it shows rulers in inches along the
// top and the left of the work window, which scroll along with it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/editor/design_surface.h"
#include "tests/editor/editor_session.h"
#include "tests/support/picture.h"

namespace editor {
namespace {

/// Where a window's client area begins in its parent's, in pixels.
POINT ClientCornerInParent(HWND window) {
    POINT corner{0, 0};
    ::MapWindowPoints(window, ::GetParent(window), &corner, 1);
    return corner;
}

SIZE ClientSizeOf(HWND window) {
    RECT client{};
    ::GetClientRect(window, &client);
    return {client.right, client.bottom};
}

std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child != nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

/// The marks of the horizontal ruler that begin within its first pixels: where each stands, and how far
/// it reaches down from the top edge.
std::vector<std::pair<int, int>> MarksOf(HWND ruler) {
    constexpr int kWithin = 85;
    const support::Picture picture = support::Picture::ofClient(ruler);
    const SIZE size = ClientSizeOf(ruler);
    // The bottom row is the ruler's own colour, but where a number stands.
    std::map<COLORREF, int> bottom;
    for (int x = 0; x < kWithin; ++x) ++bottom[picture.at(x, size.cy - 1)];
    const COLORREF background =
        std::ranges::max_element(bottom, {}, &std::pair<const COLORREF, int>::second)->first;
    std::vector<std::pair<int, int>> marks;
    for (int x = 0; x < kWithin; ++x) {
        int length = 0;
        while (length < size.cy && picture.at(x, length) != background) ++length;
        if (length > 0) marks.emplace_back(x, length);
    }
    return marks;
}

/// The arrow at the right end of a window's horizontal scroll bar, on the screen.
POINT RightScrollArrowOf(HWND window) {
    SCROLLBARINFO bar{.cbSize = sizeof(SCROLLBARINFO)};
    support::Require(::GetScrollBarInfo(window, OBJID_HSCROLL, &bar) != 0, "find the window's scroll bar");
    const int arrow = bar.dxyLineButton > 0 ? bar.dxyLineButton : 16;
    return {bar.rcScrollBar.right - arrow / 2, (bar.rcScrollBar.top + bar.rcScrollBar.bottom) / 2};
}

class FormEdition : public EditorSession {
protected:
    FormEdition() {
        ::SetEnvironmentVariableA("VMTDBG", "0");
        library.callWithName(FunctionCode::SetRuntimePrefix, Name("VMT"));
        ShipEditorPanels();
    }
};

TEST_F(FormEdition, ShowsRulersInInchesBesideTheWorkWindowThatScrollWithIt) {
    run(EditorCall{}, [&] {
        const HWND main = waitForMainWindow("PLD - no file");
        const HWND surface = DesignSurfaceIn(main);
        support::Require(surface != nullptr, "find the design surface");
        support::SaveScreenshot(main, "rulers.bmp");
        HWND across = nullptr, down = nullptr;
        for (HWND child : ChildrenOf(::GetParent(surface))) {
            if (child == surface) continue;
            const SIZE size = ClientSizeOf(child);
            (size.cx > size.cy ? across : down) = child;
        }
        support::Require(across != nullptr && down != nullptr, "find both rulers beside the work window");
        EXPECT_EQ(ClientCornerInParent(surface).x, 16);
        EXPECT_EQ(ClientCornerInParent(surface).y, 16);
        EXPECT_EQ(ClientCornerInParent(across).x, 18);
        EXPECT_EQ(ClientSizeOf(across).cx, 2000);
        EXPECT_EQ(ClientSizeOf(across).cy, 10);
        EXPECT_EQ(ClientCornerInParent(down).y, 18);
        EXPECT_EQ(ClientSizeOf(down).cx, 10);
        EXPECT_EQ(ClientSizeOf(down).cy, 2000);

        // An inch is 96 pixels: short marks at its start and its half, a long one at its quarter.
        using Marks = std::vector<std::pair<int, int>>;
        EXPECT_EQ(MarksOf(across), (Marks{{21, 4}, {45, 8}, {69, 4}}));

        // One column of the work window to the right: the ruler follows by its 8 pixels.
        user.click(RightScrollArrowOf(surface));
        user.waitUntilIdle();
        EXPECT_TRUE(support::WaitUntil([&] { return MarksOf(across) == Marks{{13, 4}, {37, 8}, {61, 4}}; }));
        user.clickCloseBox(main);
    });
}

}  // namespace
}  // namespace editor
