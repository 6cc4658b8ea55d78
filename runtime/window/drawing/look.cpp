#include "runtime/window/drawing/look.h"

#include <limits>

#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/display/fonts.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {
namespace {

constexpr CellUnits kLastStockFontUnits{8};
/// Those of a parent window whose cells have become pixels of the real screen.
constexpr CellUnits kUnscaledUnits{255};

struct Screens {
    SIZE design{1, 1};
    SIZE real{1, 1};
};

/// Lasts as long as the process.
struct {
    bool screensRead = false;
    Screens screens;
} state;

int NumberOption(std::string_view name) {
    return ParseNumber(GetOption(name).value_or(""));
}

/// The editor shows panels as they are stored, so the design screen is the program's alone.
void ReadScreens() {
    if (hooks::IsEditorBuild() || std::exchange(state.screensRead, true)) return;
    const SIZE design{NumberOption("?OWD"), NumberOption("?OHT")};
    if (design.cx <= 0 || design.cy <= 0) return;
    const common::WindowDC screen = common::BorrowDC(nullptr);
    state.screens = {design,
                     {::GetDeviceCaps(screen.get(), HORZRES), ::GetDeviceCaps(screen.get(), VERTRES)}};
    if (HasDesignScreen()) DeleteAllFontObjects();
}

Screens ScreensInForce() {
    return IsPaintingOnDevice() || hooks::IsEditorBuild() ? Screens() : state.screens;
}

bool IsStockFont(CellUnits units) {
    return units >= CellUnits::LargeFont && units <= kLastStockFontUnits;
}

/// Halves `pixels` this many times.
int Divided(int pixels, int division) {
    return division < std::numeric_limits<int>::digits ? pixels >> division : 0;
}

CellMetrics StockFontMetrics(const WindowDefinition& definition) {
    const HFONT font = StockFont(-static_cast<int>(definition.cellUnits)).handle;
    const ReferenceDC context;
    const common::Selection selection = common::Select(context, font);
    const TEXTMETRICA metrics = TextMetricsOf(context);
    const int digitWidth = TextExtent(context, kMeasuringText).cx / static_cast<int>(kMeasuringText.size());
    const int width = std::max<int>(digitWidth, metrics.tmAveCharWidth);
    const int height = metrics.tmHeight + metrics.tmExternalLeading;
    return {Divided(width * kColumnsPerMeasure, definition.cellWidthDivision),
            Divided(height * kRowsPerMeasure, definition.cellHeightDivision)};
}

void StoreCellMetrics(WindowState& window, CellMetrics metrics) {
    window.pixelsPer8Columns = metrics.pixelsPer8Columns;
    window.pixelsPer16Rows = metrics.pixelsPer16Rows;
}

int DivideRoundingUp(int dividend, int divisor) {
    return divisor > 0 ? (dividend + divisor - 1) / divisor : 0;
}

}  // namespace

ThreeDLook GetThreeDLook() {
    static const bool everywhere = IsOptionOn("?U3D");
    if (!everywhere && !CurrentWindow().definition().options.has(WindowOption::Use3DEffects)) {
        return ThreeDLook::Flat;
    }
    return !IsBeforeWindows4() || Is3DLibraryLoaded() ? ThreeDLook::Full : ThreeDLook::Unavailable;
}

bool HasDesignScreen() {
    const auto [design, real] = state.screens;
    return (design.cx != real.cx || design.cy != real.cy) && !hooks::IsEditorBuild();
}

bool IsScaledToScreen() {
    return HasDesignScreen() && !IsPaintingOnDevice();
}

int ScaleToScreenX(int pixels) {
    const Screens screens = ScreensInForce();
    return ScaleNumber(pixels, screens.real.cx, screens.design.cx);
}

int ScaleToScreenY(int pixels) {
    const Screens screens = ScreensInForce();
    return ScaleNumber(pixels, screens.real.cy, screens.design.cy);
}

int ScaleToDesignX(int pixels) {
    const Screens screens = ScreensInForce();
    return ScaleNumber(pixels, screens.design.cx, screens.real.cx);
}

int ScaleToDesignY(int pixels) {
    const Screens screens = ScreensInForce();
    return ScaleNumber(pixels, screens.design.cy, screens.real.cy);
}

SIZE ScaleFontCell(SIZE cell) {
    if (!HasDesignScreen()) return cell;
    const auto [design, real] = state.screens;
    return {ScaleNumber(cell.cx, real.cx, design.cx), ScaleNumber(cell.cy, real.cy, design.cy)};
}

CellMetrics GetCellMetrics(const WindowState& window, const WindowDefinition& definition) {
    if (IsStockFont(definition.cellUnits)) return StockFontMetrics(definition);
    const CellMetrics designed{window.cellWidth * kColumnsPerMeasure, window.cellHeight * kRowsPerMeasure};
    ReadScreens();
    if (definition.cellUnits == kUnscaledUnits) return designed;
    return {ScaleToScreenX(designed.pixelsPer8Columns), ScaleToScreenY(designed.pixelsPer16Rows)};
}

void UpdateCellMetrics(Window window) {
    const CellMetrics metrics = GetCellMetrics(window.state(), window.definition());
    StoreCellMetrics(window.state(), metrics);
}

void WindowSizeToPixels(WindowState& window, WindowDefinition& definition) {
    const CellMetrics metrics = GetCellMetrics(window, definition);
    StoreCellMetrics(window, metrics);
    window.width = ScaleNumber(window.width, metrics.pixelsPer8Columns, kColumnsPerMeasure);
    window.height = ScaleNumber(window.height, metrics.pixelsPer16Rows, kRowsPerMeasure);
    if (IsStockFont(definition.cellUnits)) {
        definition.cellUnits = kUnscaledUnits;
        definition.cellWidthDivision = definition.cellHeightDivision = 0;
    } else if (IsScaledToScreen()) {
        // The window's cells of one pixel will be scaled in their turn.
        window.width =
            DivideRoundingUp(window.width * kColumnsPerMeasure, ScaleToScreenX(kColumnsPerMeasure));
        window.height = DivideRoundingUp(window.height * kRowsPerMeasure, ScaleToScreenY(kRowsPerMeasure));
    }
}

}  // namespace runtime::display
