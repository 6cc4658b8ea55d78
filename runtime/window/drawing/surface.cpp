/*
 * Turns cells into pixels and keeps the stack of device contexts on which windows are drawn.
 * AcquireWindowDC and LentDC push an entry, while ReleaseWindowDC and the end of a LentDC pop the
 * top one, so the two kinds must be strictly nested. A Canvas draws on whatever is on top when it
 * is made. The conversions start from the window's own measures, or from its cell size while a
 * device is painted, and scale to the device afterwards.
 */
#include "runtime/window/drawing/surface.h"

#include <algorithm>
#include <vector>

#include "runtime/core/base/number_text.h"
#include "runtime/window/base/caret.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/device/device.h"
#include "runtime/window/drawing/look.h"

namespace runtime::display {
namespace {

struct Hold {
    HWND window;
    HDC context;
    /// Empty when the context is an outer hold's, or lent.
    common::WindowDC owner;
    bool isLent = false;
};

struct {
    /// A stack, since a message for one window may come while another's context is held.
    std::vector<Hold> holds;
} state;

// A painted device comes before any window, and without a window the hold is empty. Only the top
// entry is compared: a nested hold for the same window shares that context, a lent one included,
// and leaves the owner empty so that its end releases nothing.
Hold TakeHold() {
    if (const PaintedDevice* device = PaintedDevice::current()) return {nullptr, device->context()};
    const HWND window = CurrentWindowHandle();
    if (!window) return {};
    if (!state.holds.empty() && state.holds.back().window == window)
        return {window, state.holds.back().context};
    common::WindowDC owner = common::BorrowDC(window);
    return {window, owner.get(), std::move(owner)};
}

// A device scales last, so that its cells add up to the same as on the screen.
int UnscaledPixelsPer8Columns() {
    const Window window = CurrentWindow();
    return IsPaintingOnDevice() ? window.cellWidth() * kColumnsPerMeasure
                                : static_cast<std::uint16_t>(window.state().pixelsPer8Columns);
}

int UnscaledPixelsPer16Rows() {
    const Window window = CurrentWindow();
    return IsPaintingOnDevice() ? window.cellHeight() * kRowsPerMeasure
                                : static_cast<std::uint16_t>(window.state().pixelsPer16Rows);
}

// Division truncates towards zero, so a negative remainder takes off one more: -3 columns at 61
// pixels per 8 make -183, which gives -22 with remainder -7, hence -23. The product is 64 bits
// wide so that it cannot overflow.
int ScaleRoundingDown(int count, int pixels, int per) {
    const std::int64_t product = std::int64_t{count} * pixels;
    return static_cast<int>(product / per - (product % per < 0 ? 1 : 0));
}

}  // namespace

int ColumnsToPixels(int columns) {
    return ScaleToDeviceX(ScaleRoundingDown(columns, UnscaledPixelsPer8Columns(), kColumnsPerMeasure));
}

int RowsToPixels(int rows) {
    return ScaleToDeviceY(ScaleRoundingDown(rows, UnscaledPixelsPer16Rows(), kRowsPerMeasure));
}

int TenthColumnsToPixels(int tenths) {
    return ScaleToDeviceX(ScaleNumber(tenths, UnscaledPixelsPer8Columns(), kColumnsPerMeasure * kTenths));
}

int TenthRowsToPixels(int tenths) {
    return ScaleToDeviceY(ScaleNumber(tenths, UnscaledPixelsPer16Rows(), kRowsPerMeasure * kTenths));
}

POINT PixelsOfCell(int row, int column) {
    const WindowState& window = CurrentWindow().state();
    return {ColumnsToPixels(column - window.firstShownColumn), RowsToPixels(row - window.firstShownRow)};
}

// The corner counts whole cells, but width and height are in tenths of one.
RECT PixelsOfArea(CellArea area) {
    const POINT corner = PixelsOfCell(area.row, area.column);
    return {corner.x, corner.y, corner.x + TenthColumnsToPixels(area.width),
            corner.y + TenthRowsToPixels(area.height)};
}

void AcquireWindowDC() {
    HideCaretForDrawing();
    // Pushed even when it holds no context, so that the matching ReleaseWindowDC has an entry to
    // pop.
    state.holds.push_back(TakeHold());
}

void ReleaseWindowDC() {
    state.holds.pop_back();
    ShowCaretAfterDrawing();
}

// Needs an entry on the stack. The member held_ is declared before context_ and so is constructed
// first.
Canvas::Canvas() : context_(state.holds.back().context) {}

ReferenceDC::ReferenceDC() {
    const PaintedDevice* device = PaintedDevice::current();
    context_ = device ? device->fontReference() : nullptr;
    if (context_) return;
    screen_ = common::BorrowDC(nullptr);
    context_ = screen_.get();
}

bool LentDC::isLentFor(HWND window) {
    return std::ranges::any_of(state.holds,
                               [&](const Hold& hold) { return hold.isLent && hold.window == window; });
}

LentDC::LentDC(HWND window, HDC context) {
    state.holds.push_back({window, context, {}, true});
}

LentDC::~LentDC() {
    state.holds.pop_back();
}

}  // namespace runtime::display
