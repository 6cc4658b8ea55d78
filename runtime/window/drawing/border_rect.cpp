/*
 * Works out which pixels a border takes around the cells of its item, without drawing anything.
 * BorderRectOf picks a rule by the style: a fixed margin, the real size of a control, or a line
 * through the middle of the neighbouring cells. Drawing and erasing a border both start from this
 * rectangle, so a change here moves both alike.
 */
#include "runtime/window/drawing/border_rect.h"

#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/device/device.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

/// How a border lies around a rectangle, in pixels of the screen.
struct Margins {
    int left;
    int top;
    /// What it has more in width, and in height.
    int growth;
};

// The growth counts both sides together. Margins {2, 2, 5} put 2 pixels on the left and 5 - 2 = 3
// on the right. Each number is scaled by itself for the device.
RECT Surround(const RECT& rect, Margins margins) {
    const int left = rect.left - ScaleToDeviceX(margins.left);
    const int top = rect.top - ScaleToDeviceY(margins.top);
    return {left, top, left + WidthOf(rect) + ScaleToDeviceX(margins.growth),
            top + HeightOf(rect) + ScaleToDeviceY(margins.growth)};
}

// A height of 0 stands for one line, whose height the caller gives.
RECT PixelsOfItem(CellArea area, int lineHeight) {
    if (area.height == 0) area.height = HeightInTenths(lineHeight);
    return PixelsOfArea(area);
}

// The right and lower margins follow from the growth: a thick edit border {2, 3, 4} has 3 pixels
// above and 1 below. Controls of other kinds get no margin at all, and lose two pixels at the
// right and the bottom.
Margins ControlMargins(Field field, bool isThin) {
    const int usual = isThin ? 2 : 3;
    const bool levelWithComboBoxes = isThin && GetComboBoxHeight() != 0;
    switch (field.controlType()) {
        case ControlType::Edit: return {2, usual, 4};
        case ControlType::ComboBox: return {levelWithComboBoxes ? 2 : 1, isThin ? 2 : 1, 3};
        case ControlType::ListBox: return {levelWithComboBoxes ? 2 : 3, usual, 4};
        default: return {0, 0, -2};
    }
}

/// The system may have made the control another size than its field.
RECT AroundControl(Field field, CellArea area, bool isThin) {
    constexpr int kEditControlHeight = 19;
    RECT rect = PixelsOfItem(area, kEditControlHeight);
    // Only the size is the control's; the corner stays that of the cells. On paper, and for a
    // field without a control, the size comes from the cells too.
    if (HandleOf(field) && !IsPaintingOnDevice()) {
        const RECT control = WindowRectIn(HandleOf(field), nullptr);
        rect.right = rect.left + WidthOf(control);
        rect.bottom = rect.top + HeightOf(control);
    }
    return Surround(rect, ControlMargins(field, isThin));
}

// The border runs half a cell outside the area. With columns 9 pixels wide, the left edge moves
// out by 9 - 4 = 5 and the right one by 4 + 1 = 5, the 1 being there because a rectangle's right
// and bottom lie just past its last pixel.
RECT ThroughNeighbouringCells(CellArea area) {
    const int column = ColumnsToPixels(1);
    const int row = RowsToPixels(1);
    const RECT inner = PixelsOfArea(area);
    return {inner.left - (column - column / 2), inner.top - (row - row / 2), inner.right + column / 2 + 1,
            inner.bottom + row / 2 + 1};
}

/// Only a group with just one scroll bar does that.
RECT TakingInScrollBar(RECT rect, RepeatGroup group) {
    const Field vertical(group.panel(), group.layout().verticalScrollBar);
    const Field horizontal(group.panel(), group.layout().horizontalScrollBar);
    // Equal answers mean both scroll bars or neither, so below this exactly one of the two exists.
    if (static_cast<bool>(vertical) == static_cast<bool>(horizontal)) return rect;
    const RECT bar = PixelsOfItem(AreaInWindow(vertical ? vertical : horizontal), kLineHeight);
    if (vertical) rect.right = bar.right + ScaleToDeviceX(2);
    if (horizontal) rect.bottom = bar.bottom + ScaleToDeviceY(2);
    return rect;
}

/// Where a combo box has been measured, fields of one line are made as high as that.
RECT LevelWithComboBoxes(RECT rect, CellArea area, int extraHeight) {
    // An area with a height of its own keeps it. Otherwise only the bottom moves: a combo box of
    // 21 and an extra height of 2 give 23, counted from the top that the margins have already
    // raised.
    if (area.height != 0 || GetComboBoxHeight() == 0) return rect;
    rect.bottom = rect.top + ScaleToDeviceY(ScaleToScreenY(GetComboBoxHeight() + extraHeight));
    return rect;
}

}  // namespace

// The plain and the thick form of a border are the same letter in lower and upper case, so one
// range of upper-case letters covers both. It depends on the values of the enumerators, and a new
// style between the two ends would be taken in as well.
bool IsLetteredGroupBorder(BorderType style) {
    const BorderType thick{common::UpperCaseChar(static_cast<char>(style))};
    return thick >= BorderType::ThickLine && thick <= BorderType::ThickRimmed;
}

// The item matters only to the field styles and to the default of repeat groups; the others go by
// the area alone.
RECT BorderRectOf(FramedItem item, CellArea area, BorderType style) {
    switch (style) {
        case BorderType::Default: return LevelWithComboBoxes(PixelsOfItem(area, kTallLineHeight), area, 0);
        case BorderType::Old3D: return Surround(PixelsOfItem(area, kLineHeight), {2, 2, 5});
        case BorderType::Thin3D:
            return LevelWithComboBoxes(Surround(PixelsOfItem(area, kLineHeight), {2, 2, 4}), area, 2);
        case BorderType::FieldOld3D: return AroundControl(ItemAs<Field>(item), area, false);
        case BorderType::FieldThin3D:
            return LevelWithComboBoxes(AroundControl(ItemAs<Field>(item), area, true), area, 2);
        case BorderType::RepeatGroupDefault:
            if (!HasFull3DLook()) return ThroughNeighbouringCells(area);
            return TakingInScrollBar(ThroughNeighbouringCells(area), ItemAs<RepeatGroup>(item));
        case BorderType::GroupDefault:
        case BorderType::System3D: return ThroughNeighbouringCells(area);
        default: return IsLetteredGroupBorder(style) ? ThroughNeighbouringCells(area) : PixelsOfArea(area);
    }
}

}  // namespace runtime::display
