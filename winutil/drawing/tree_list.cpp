#include "winutil/drawing/tree_list.h"

#include <limits>

#include "common/device_bitmap.h"
#include "winutil/base/arguments.h"
#include "winutil/base/library.h"
#include "winutil/base/window_tools.h"
#include "winutil/drawing/strokes.h"

namespace winutil {
namespace {

constexpr int kLeftMargin = 2;
constexpr int kLineBitCount = std::numeric_limits<std::uint32_t>::digits;

std::uint16_t ItemHeightOf(const TreeDraw& tree) {
    return std::max(tree.cellHeight, tree.textHeight);
}

std::optional<common::Dib> ReadCells(HINSTANCE instance, int bitmapId) {
    common::DibOrFault parsed =
        common::ParsePackedBitmap(ResourceBytes(instance, MAKEINTRESOURCEA(bitmapId), RT_BITMAP));
    auto* cells = std::get_if<common::Dib>(&parsed);
    if (cells == nullptr) return std::nullopt;
    if (const std::optional<std::size_t> background = cells->firstPixelColor()) {
        const COLORREF window = ::GetSysColor(COLOR_WINDOW);
        cells->colors[*background] = {GetBValue(window), GetGValue(window), GetRValue(window), 0};
    }
    return std::move(*cells);
}

void ReleaseCellBitmap(TreeDraw& tree) {
    if (tree.previousBitmap != nullptr) ::SelectObject(tree.cellContext, tree.previousBitmap);
    if (tree.cellBitmap != nullptr) ::DeleteObject(tree.cellBitmap);
    tree.previousBitmap = tree.cellBitmap = nullptr;
}

TEXTMETRICA MetricsOf(HDC context) {
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(context, &metrics);
    return metrics;
}

void DrawConnectingLines(const DRAWITEMSTRUCT& item, int level, std::uint32_t bits, int cellWidth) {
    const COLORREF color = ::GetSysColor(COLOR_WINDOWTEXT);
    const int top = item.rcItem.top, bottom = item.rcItem.bottom;
    const int middle = bottom - (bottom - top) / 2;
    const auto isSet = [&](int bit) { return bit < kLineBitCount && (bits >> bit & 1) != 0; };
    const auto columnX = [&](int column) { return column * cellWidth + cellWidth / 2 + kLeftMargin; };

    for (int column = 0; column < std::min(level, kLineBitCount); ++column) {
        if (isSet(column)) DrawLine(item.hDC, color, {{columnX(column), top}, {columnX(column), bottom}});
    }
    const int x = columnX(level - 1);
    DrawLine(item.hDC, color, {{x, top}, {x, isSet(level + 1) ? bottom : middle}});
    DrawLine(item.hDC, color, {{x, middle}, {x + cellWidth / 2, middle}});
}

/// The y at which something `height` high is centred in `rect`.
int CenteredY(const RECT& rect, int height) {
    return rect.top + (rect.bottom - rect.top) / 2 - height / 2;
}

void DrawLabel(const DRAWITEMSTRUCT& item, const RECT& rect, std::string_view text, int textHeight) {
    const bool selected = item.itemState & ODS_SELECTED;
    const COLORREF paper = ::SetBkColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const COLORREF ink =
        ::SetTextColor(item.hDC, ::GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    ::ExtTextOutA(item.hDC, rect.left + 1, CenteredY(rect, textHeight), ETO_OPAQUE | ETO_CLIPPED, &rect,
                  text.data(), text.size(), nullptr);
    ::SetTextColor(item.hDC, ink);
    ::SetBkColor(item.hDC, paper);
}

void WidenExtent(HWND listBox, HDC context, int textLeft, std::string_view text) {
    const int needed = textLeft + MeasureText(context, text).cx + MetricsOf(context).tmAveCharWidth;
    if (needed > ::SendMessageA(listBox, LB_GETHORIZONTALEXTENT, 0, 0)) {
        ::SendMessageA(listBox, LB_SETHORIZONTALEXTENT, needed, 0);
    }
}

struct View {
    int top;
    int lines;
};

/// Nothing while the items have no height.
std::optional<View> ViewOf(const TreeDraw* tree, HWND listBox) {
    if (tree == nullptr || tree->itemHeight == 0) return std::nullopt;
    return View{::SendMessageA(listBox, LB_GETTOPINDEX, 0, 0),
                (ClientRect(listBox).bottom + 1) / tree->itemHeight};
}

}  // namespace

BOOL WINAPI zlTreeDrawInit(HINSTANCE instance, int bitmapId, int rows, int columns, BOOL drawLines,
                           TreeDraw* tree, BOOL reset) {
    if (tree == nullptr) return FALSE;
    if (reset) {
        tree->openedMemory = nullptr;  // It may never have been set, and so cannot be freed.
        zlTreeDrawCloseAll(tree);
        tree->drawLines = drawLines;
    }
    const std::optional<common::Dib> cells = ReadCells(instance, bitmapId);
    if (!cells || rows <= 0 || columns <= 0) return FALSE;
    if (tree->cellContext == nullptr) tree->cellContext = ::CreateCompatibleDC(nullptr);
    common::Bitmap bitmap = common::CreateDeviceBitmap(common::BorrowDC(nullptr).get(), *cells);
    if (tree->cellContext == nullptr || !bitmap) return FALSE;

    ReleaseCellBitmap(*tree);
    tree->cellBitmap = bitmap.detach();
    tree->previousBitmap = ::SelectObject(tree->cellContext, tree->cellBitmap);
    tree->cellHeight = static_cast<std::uint16_t>(cells->height() / rows);
    tree->cellWidth = static_cast<std::uint16_t>(cells->width() / columns);
    tree->itemHeight = ItemHeightOf(*tree);
    return TRUE;
}

void WINAPI zlTreeDrawTerm(TreeDraw* tree) {
    if (tree == nullptr) return;
    ReleaseCellBitmap(*tree);
    if (tree->cellContext != nullptr) ::DeleteDC(std::exchange(tree->cellContext, nullptr));
}

int WINAPI zlTreeDrawSetTextHeight(HWND listBox, HFONT font, TreeDraw* tree) {
    if (tree == nullptr) return LB_ERR;
    const common::WindowDC context = common::BorrowDC(listBox);
    const common::Selection selection = common::Select(context.get(), font);
    tree->textHeight = static_cast<std::uint16_t>(MetricsOf(context.get()).tmHeight);
    tree->itemHeight = ItemHeightOf(*tree);
    return listBox != nullptr ? ::SendMessageA(listBox, LB_SETITEMHEIGHT, 0, tree->itemHeight)
                              : tree->itemHeight;
}

void WINAPI zlTreeOnMeasureItem(void*, MEASUREITEMSTRUCT* item, const TreeDraw* tree) {
    if (item != nullptr && tree != nullptr) item->itemHeight = ItemHeightOf(*tree);
}

void WINAPI zlTreeOnDrawItem(HWND listBox, const DRAWITEMSTRUCT* item, int level, std::uint32_t lineBits,
                             const char* text, int cellRow, int cellColumn, const TreeDraw* tree) {
    constexpr UINT kNoItem = static_cast<UINT>(-1);
    if (item == nullptr || tree == nullptr || item->itemID == kNoItem) return;
    const int width = tree->cellWidth, height = tree->cellHeight;
    const int imageX = static_cast<std::uint16_t>(level * width + item->rcItem.left + kLeftMargin);
    RECT label = item->rcItem;
    label.left = imageX + width;
    if (item->itemAction == ODA_FOCUS) {
        ::DrawFocusRect(item->hDC, &label);
        return;
    }

    const bool entire = item->itemAction != ODA_SELECT;
    if (entire) {
        if (tree->drawLines && level > 0) DrawConnectingLines(*item, level, lineBits, width);
        ::BitBlt(item->hDC, imageX, CenteredY(label, height), width, height, tree->cellContext,
                 cellColumn * width, cellRow * height, SRCCOPY);
    }
    DrawLabel(*item, label, OrEmpty(text), tree->textHeight);
    WidenExtent(listBox, item->hDC, label.left, OrEmpty(text));
    if (entire && (item->itemState & ODS_FOCUS)) ::DrawFocusRect(item->hDC, &label);
}

void WINAPI zlTreeShowKids(const TreeDraw* tree, HWND listBox, int index, int childCount) {
    const std::optional<View> view = ViewOf(tree, listBox);
    if (!view || childCount < view->lines + view->top - index) return;
    ::SendMessageA(listBox, LB_SETTOPINDEX, std::min(index, index + childCount - view->lines + 1), 0);
}

void WINAPI zlTreeCollapse(const TreeDraw* tree, HWND listBox) {
    const std::optional<View> view = ViewOf(tree, listBox);
    const int count = ::SendMessageA(listBox, LB_GETCOUNT, 0, 0);
    if (!view || view->lines < count - view->top) return;
    ::SendMessageA(listBox, LB_SETTOPINDEX, count < view->lines ? 0 : count - view->lines + 1, 0);
}

}  // namespace winutil
