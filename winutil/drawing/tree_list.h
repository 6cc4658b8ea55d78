// A tree shown in an owner-drawn list box. The application keeps the tree; these entries draw its
// lines, remember which items are opened, and scroll.
#pragma once

#include <windows.h>

#include <cstdint>

namespace winutil {

/// All the state of one tree list. The application owns it, and starts it filled with zeros.
struct TreeDraw {
    HDC cellContext;
    HBITMAP cellBitmap;
    HGDIOBJ previousBitmap;
    std::uint16_t cellHeight;
    std::uint16_t cellWidth;
    std::uint16_t textHeight;
    std::uint16_t itemHeight;
    BOOL drawLines;
    std::uint16_t openedCount;
    std::uint16_t unused;
    HGLOBAL openedMemory;
    std::uint32_t* openedIds;  // `openedMemory`, kept locked.
};
static_assert(sizeof(TreeDraw) == 36);

extern "C" {

/// Loads a bitmap resource of `rows` x `columns` equal cells, its background (the colour of its
/// first stored pixel) turned into the window colour. May be repeated when the system's colours
/// change. Only `reset` forgets the opened items and takes `drawLines`. Answers 0 on failure.
BOOL WINAPI zlTreeDrawInit(HINSTANCE instance, int bitmapId, int rows, int columns, BOOL drawLines,
                           TreeDraw* tree, BOOL reset);

/// Releases the cells. The opened items stay until `zlTreeDrawCloseAll`.
void WINAPI zlTreeDrawTerm(TreeDraw* tree);

/// Takes the text height from `font`. Sets the list box's item height and answers its answer, or,
/// without a list box, answers the item height.
int WINAPI zlTreeDrawSetTextHeight(HWND listBox, HFONT font, TreeDraw* tree);

void WINAPI zlTreeOnMeasureItem(void* ignored, MEASUREITEMSTRUCT* item, const TreeDraw* tree);

/// Draws one line. Bit i of `lineBits` asks for a vertical line in column i, left of the item; bit
/// `level` + 1 continues the parent's line down to a later sibling.
void WINAPI zlTreeOnDrawItem(HWND listBox, const DRAWITEMSTRUCT* item, int level, std::uint32_t lineBits,
                             const char* text, int cellRow, int cellColumn, const TreeDraw* tree);

/// Scrolls the children of the item at `index` into view, as far as that keeps the item in view.
void WINAPI zlTreeShowKids(const TreeDraw* tree, HWND listBox, int index, int childCount);

/// Scrolls back when the list no longer fills the view.
void WINAPI zlTreeCollapse(const TreeDraw* tree, HWND listBox);

BOOL WINAPI zlTreeIsOpened(const TreeDraw* tree, std::uint32_t id);
void WINAPI zlTreeOpenItem(TreeDraw* tree, std::uint32_t id);

/// Closes the item, however often it was opened.
void WINAPI zlTreeCloseItem(TreeDraw* tree, std::uint32_t id);
void WINAPI zlTreeDrawCloseAll(TreeDraw* tree);
}

}  // namespace winutil
