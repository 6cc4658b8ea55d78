#include "common/gdi_handles.h"
#include "tests/winutil/support/sample_tree.h"
#include "winutil/drawing/bitmaps.h"

namespace winutil {
namespace {

TEST(WinUtilTreeList, DrawsLinesCellAndSelection) {
    AppWindow app;
    const SampleTree tree(app, {0, 0, 200, 64},
                          {{"More follow", 2, 0b1001, 1, 2}, {"Last", 2, 0b1}, {"Deep", 40}});
    ::SendMessageA(tree.list, LB_SETCURSEL, 1, 0);
    ::UpdateWindow(tree.list);
    const Picture picture = Picture::ofClient(tree.list);
    const COLORREF ink = ::GetSysColor(COLOR_WINDOWTEXT), paper = ::GetSysColor(COLOR_WINDOW);
    const struct {
        const char* what;
        int x, y;
        COLORREF color;
    } spots[] = {
        {"an ancestor's line", 10, 31, ink},
        {"the parent's line goes on", 26, 15, ink},
        {"the stub", 33, 8, ink},
        {"the last child's line, upper half", 26, 23, ink},
        {"and lower half", 26, 25, paper},
        {"the cell's background", 34, 0, paper},
        {"the cell of row 1, column 2", 42, 8, RGB(0, 128, 128)},
        {"left of the selection", 49, 16, paper},
        {"the selection", 50, 16, ::GetSysColor(COLOR_HIGHLIGHT)},
    };
    for (const auto& spot : spots) EXPECT_EQ(picture.at(spot.x, spot.y), spot.color) << spot.what;
    EXPECT_GT(::SendMessageA(tree.list, LB_GETHORIZONTALEXTENT, 0, 0), 41 * 16);

    ZL(DrawBitmapResource)
    (nullptr, Instance(), common::BorrowDC(tree.list).get(), MAKEINTRESOURCEA(SampleTree::kCellsId));
    EXPECT_EQ(Picture::ofClient(tree.list).at(0, 0), RGB(255, 0, 255))
        << "the resource itself was recoloured";
}

TEST(WinUtilTreeList, ScrollsChildrenIntoViewAndBack) {
    AppWindow app;
    const SampleTree tree(app, {0, 0, 200, 5 * 16}, std::vector<SampleTree::Item>(20, {"Item"}));
    const auto top = [&] { return ::SendMessageA(tree.list, LB_GETTOPINDEX, 0, 0); };
    for (const auto& [children, expected] : {std::pair(1, 0), {3, 2}, {9, 3}}) {
        ::SendMessageA(tree.list, LB_SETTOPINDEX, 0, 0);
        ZL(zlTreeShowKids)(&tree.record, tree.list, 3, children);
        EXPECT_EQ(top(), expected) << children;
    }
    ZL(zlTreeCollapse)(&tree.record, tree.list);
    EXPECT_EQ(top(), 3);

    const TreeDraw withoutHeight{};
    ZL(zlTreeShowKids)(&withoutHeight, tree.list, 9, 9);
    ZL(zlTreeCollapse)(&withoutHeight, tree.list);
    EXPECT_EQ(top(), 3);

    // Seen with lower items the list is shorter than the view.
    const TreeDraw lowItems{.itemHeight = 2};
    ZL(zlTreeCollapse)(&lowItems, tree.list);
    EXPECT_EQ(top(), 0);
}

TEST(WinUtilTreeList, KeepsSizesAndOpenedItemsInTheRecord) {
    TreeDraw tree{};
    const auto init = [&](int id, int rows, int columns) {
        return ZL(zlTreeDrawInit)(Instance(), id, rows, columns, TRUE, &tree, FALSE);
    };
    EXPECT_FALSE(init(SampleTree::kCellsId, 0, 4) || init(SampleTree::kCellsId, 2, 0) || init(99, 2, 4));
    ASSERT_TRUE(init(SampleTree::kCellsId, 2, 8));
    EXPECT_EQ(std::tuple(tree.cellWidth, tree.cellHeight, tree.itemHeight, tree.drawLines),
              std::tuple(8, 16, 16, 0));
    const LOGFONTA tall{.lfHeight = 30, .lfFaceName = "Arial"};
    const common::Font font(::CreateFontIndirectA(&tall));
    EXPECT_NEAR(ZL(zlTreeDrawSetTextHeight)(nullptr, font.get(), &tree), 30, 1);

    for (const int id : {5, 5, 6, 5}) ZL(zlTreeOpenItem)(&tree, id);
    const HBITMAP first = tree.cellBitmap;
    ASSERT_TRUE(init(SampleTree::kCellsId, 2, 4));
    EXPECT_EQ(::GetObjectType(first), 0u);
    ZL(zlTreeCloseItem)(&tree, 5);
    EXPECT_FALSE(ZL(zlTreeIsOpened)(&tree, 5));
    EXPECT_TRUE(ZL(zlTreeIsOpened)(&tree, 6));
    EXPECT_EQ(tree.openedCount, 1);
    ZL(zlTreeCloseItem)(&tree, 6);
    EXPECT_EQ(tree.openedMemory, nullptr);
    ZL(zlTreeOpenItem)(&tree, 7);
    ZL(zlTreeDrawCloseAll)(&tree);
    EXPECT_FALSE(ZL(zlTreeIsOpened)(&tree, 7));
    ZL(zlTreeDrawTerm)(&tree);
    EXPECT_TRUE(!tree.cellContext && !tree.cellBitmap && !tree.previousBitmap);
}

}  // namespace
}  // namespace winutil
