/*
 * Keeps the font that was selected last and the fonts it can be taken from: the defaults, the
 * system's stock and those of font records. Each is made when it is first selected and then kept,
 * the first two kinds in slots, the last with its handle written into the record. Selecting copies
 * the design and the handle into the current font, which owns nothing. Whatever deletes a font
 * must therefore also drop a current font that uses it. The fitting to cells is left to
 * FitStockFont and CreateFontFromDesign.
 */
#include "runtime/window/fonts/current_font.h"

#include "runtime/core/seams/display/fonts.h"
#include "runtime/core/store/resource_lists.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/device/device.h"
#include "runtime/window/device/device_fonts.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/font_fitting.h"

namespace runtime::display {
namespace {

/// A font that is not in the font list.
struct BuiltInFont {
    // Its handle is that of own, or of the stock object while own is empty, so the two must be
    // replaced together.
    PanelFont font;
    /// Empty while the font is one of the system's stock.
    common::Font own;
};
using FontSlot = std::optional<BuiltInFont>;

struct DefaultFonts {
    FontSlot fixed;
    FontSlot variable;
};

// Ids run downwards, so kFirstStockFont minus the id is the index: -3 gives 0 and SYSTEM_FONT, -6
// gives 3 and OEM_FIXED_FONT. The id -8 has no entry and is turned into -4 first.
constexpr FontId kFirstStockFont = -3;
constexpr FontId kBoldStockFont = -4;
constexpr FontId kOtherBoldStockFont = -8;
/// By their ids, from the first on downwards.
constexpr int kStockObjects[] = {SYSTEM_FONT, ANSI_VAR_FONT, ANSI_VAR_FONT, OEM_FIXED_FONT,
                                 SYSTEM_FIXED_FONT};

struct {
    // Empty until the first selection and after its font has been deleted; CurrentFont then
    // selects the default.
    std::optional<PanelFont> current;
    DefaultFonts plainDefaults;
    DefaultFonts defaultsIn3D;
    std::array<FontSlot, std::size(kStockObjects)> stockFonts;
    /// Those whose handles stand in font records.
    std::vector<common::Font> recordFonts;
} state;

HFONT StockObject(int index) {
    return static_cast<HFONT>(::GetStockObject(index));
}

FontCell CellOnScreen(SIZE cell) {
    return {ScaleFontCell(cell), HasDesignScreen()};
}

BuiltInFont MakeDefaultFont(Pitch pitch, bool in3D) {
    constexpr SIZE kSmallFixedCell{8, 13};
    constexpr SIZE kSmallVariableCell{5, 13};
    const bool isFixed = pitch == Pitch::Fixed;
    // The small cells and the normal weight go with the 3-D look, unless classic fitting asks for
    // the full cell.
    const bool isSmall = in3D && !IsFontOptionOn(FontOption::ClassicFitting);
    const HFONT stock = in3D ? StockObject(isFixed ? ANSI_FIXED_FONT : ANSI_VAR_FONT)
                             : StockObject(isFixed ? SYSTEM_FIXED_FONT : SYSTEM_FONT);
    FontDesign design;
    // The small cell only guides the fitting. The design keeps its full default cell, and that is
    // what CurrentFontHeight reports.
    const SIZE cell = !isSmall ? design.cell : isFixed ? kSmallFixedCell : kSmallVariableCell;
    FittedFont fitted = FitStockFont(stock, isSmall ? Weight::Normal : Weight::Bold, CellOnScreen(cell));
    design.style.pitch = fitted.pitch;
    // FitStockFont gives an empty font when the stock one fits, and then the stock handle is used
    // without being owned. The handle is read before the font is moved, as a braced list is
    // evaluated from left to right.
    return {{design, fitted.font ? fitted.font.get() : stock}, std::move(fitted.font)};
}

BuiltInFont MakeStockFont(FontId id) {
    const HFONT stock = StockObject(kStockObjects[kFirstStockFont - id]);
    const ReferenceDC context;
    const common::Selection selection = common::Select(context, stock);
    const TEXTMETRICA metrics = TextMetricsOf(context);
    FontDesign design{id, {metrics.tmAveCharWidth, metrics.tmHeight}};
    // Average and greatest width are the same only if no character is wider than the rest.
    if (metrics.tmAveCharWidth == metrics.tmMaxCharWidth) design.style.pitch = Pitch::Fixed;
    if (id != kBoldStockFont) return {{design, stock}};

    design.style.weight = Weight::Bold;
    // The system has no bold stock font here, so one is made from the description of the stock
    // font with only the weight changed. The design keeps the cell that was measured before that.
    LOGFONTA description{};
    ::GetObjectA(stock, sizeof description, &description);
    description.lfWeight = FW_BOLD;
    common::Font bold = MakeFont(description);
    return {{design, bold.get()}, std::move(bold)};
}

// Takes ids from -3 down to -7; any other would lie outside the array.
FontSlot& StockSlot(FontId id) {
    return state.stockFonts[kFirstStockFont - id];
}

FontMetrics MetricsOf(Record font) {
    return common::Load<FontMetrics>(font.part(Part::Numbers));
}

HFONT HandleOf(Record font) {
    return reinterpret_cast<HFONT>(MetricsOf(font).systemHandle);
}

/// Older records end before the width adjustment, so the part is not overlaid.
void StoreHandle(Record font, HFONT handle) {
    FontMetrics metrics = MetricsOf(font);
    metrics.systemHandle = reinterpret_cast<std::uint32_t>(handle);
    common::CopyClipped(font.part(Part::Numbers), common::BytesOf(metrics));
}

FontDesign DesignOf(Record font) {
    const FontMetrics metrics = MetricsOf(font);
    return {metrics.id,
            {metrics.cellWidth, metrics.cellHeight},
            common::Load<FontStyle>(font.part(Part::Letters)),
            std::string(common::Trimmed(common::AsText(font.part(Part::Variable)))),
            metrics.widthAdjustment};
}

void CreateFontFromRecord(Record font) {
    const FontDesign design = DesignOf(font);
    // The system may refuse the font. A null handle is then stored and nothing is kept, so the
    // next selection of the record tries again.
    FittedFont fitted = CreateFontFromDesign(design, CellOnScreen(design.cell));
    StoreHandle(font, fitted.font.get());
    // The pitch that was found goes back into the record, where SelectRecordFont reads it when it
    // loads the design again.
    common::CopyClipped(font.part(Part::Letters), common::BytesOf(fitted.pitch));
    if (fitted.font) state.recordFonts.push_back(std::move(fitted.font));
}

}  // namespace

// The reference is to the shared state, so the next selection changes what it shows and a deletion
// ends it.
const PanelFont& CurrentFont() {
    if (!state.current) SelectDefaultFont(Pitch::Variable);
    return *state.current;
}

int CurrentFontHeight() {
    // From the design screen to the real one first, then to the device.
    return ScaleToDeviceY(ScaleToScreenY(CurrentFont().design.cell.cy));
}

FontSelection::FontSelection(HDC context)
    : selection_(IsPaintingOnDevice() ? SelectDeviceFont(context, CurrentFont())
                                      : common::Select(context, CurrentFontHandle())) {}

const PanelFont& StockFont(FontId id) {
    if (id == kOtherBoldStockFont) id = kBoldStockFont;
    if (!StockSlot(id)) StockSlot(id) = MakeStockFont(id);
    return StockSlot(id)->font;
}

void SelectDefaultFont(Pitch pitch) {
    // The look is asked at each selection, so after a change of look the next default comes from
    // the other pair of slots.
    const bool in3D = GetThreeDLook() != ThreeDLook::Flat && !IsBeforeWindows4();
    DefaultFonts& fonts = in3D ? state.defaultsIn3D : state.plainDefaults;
    FontSlot& slot = pitch == Pitch::Fixed ? fonts.fixed : fonts.variable;
    if (!slot) slot = MakeDefaultFont(pitch, in3D);
    state.current = slot->font;
}

void SelectStockFont(FontId id) {
    if (id < kOtherBoldStockFont) return SelectDefaultFont(Pitch::Variable);
    state.current = StockFont(id);
}

void SelectRecordFont(Record font) {
    if (!HandleOf(font)) CreateFontFromRecord(font);
    // Read only now, since making the font may have changed both the pitch and the handle in the
    // record.
    state.current = {DesignOf(font), HandleOf(font)};
}

void DeleteFontObject(Record font) {
    const HFONT handle = HandleOf(font);
    // Must come before the font itself goes, or the current font would keep a dead handle.
    if (state.current && state.current->handle == handle) state.current.reset();
    std::erase_if(state.recordFonts, [handle](const common::Font& own) { return own.get() == handle; });
    StoreHandle(font, nullptr);
}

// The records are emptied one by one, so that each makes its font anew when it is next selected.
void DeleteAllFontObjects() {
    std::ranges::for_each(LoadedResourcesOf(ResourceKind::Fonts), DeleteFontObject);
    state.current.reset();
    state.plainDefaults = {};
    StockSlot(kBoldStockFont).reset();
}

}  // namespace runtime::display
