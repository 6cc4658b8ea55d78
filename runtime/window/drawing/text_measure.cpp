/*
 * Measures texts in pixels and in tenths of a column, and works out where a justified text begins.
 * When the caller gives no context, the font is selected into a ReferenceDC, so no window's
 * context is needed. Pixels become tenths by way of the window's pixels per 8 columns.
 */
#include "runtime/window/drawing/text_measure.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/store/fonts.h"
#include "runtime/window/base/mnemonic_text.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {

TEXTMETRICA TextMetricsOf(HDC context) {
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(context, &metrics);
    return metrics;
}

SIZE TextExtent(HDC context, std::string_view text) {
    SIZE extent{};
    if (!text.empty()) ::GetTextExtentPoint32A(context, text.data(), text.size(), &extent);
    return extent;
}

int MeasureTextWidth(std::string_view text) {
    const HFONT font = CurrentFontHandle();
    const ReferenceDC context;
    const common::Selection selection = common::Select(context, font);
    return TextExtent(context, text).cx;
}

int TextWidthInTenths(std::string_view text, FontId font) {
    // The text may lie in a pool, which the first use of a font can move.
    const std::string kept(text);
    // This changes the current font, which MeasureTextWidth reads below, and leaves it selected
    // afterwards.
    SelectItemFont(font);
    const Window window = CurrentWindow();
    int pixelsPer8Columns = static_cast<std::uint16_t>(window.state().pixelsPer8Columns);
    // A window without a system window has never been measured.
    if (pixelsPer8Columns == 0) pixelsPer8Columns = window.cellWidth() * kColumnsPerMeasure;
    // The extra tenth makes up for the fraction that is dropped: 50 pixels at 64 per 8 columns are
    // 62.5 tenths. Cut to 62 they would hold only 49.6 pixels, but 63 hold 50.4.
    return ScaleNumber(MeasureTextWidth(kept), kColumnsPerMeasure * kTenths, pixelsPer8Columns) + 1;
}

int MeasureTextTenths(std::string_view caption, FontId font) {
    // As much of the caption as a control's caption may hold.
    constexpr std::size_t kLongestCaption = 500;
    std::string drawn = ConvertMnemonicText(caption);
    if (drawn.size() > kLongestCaption) drawn.resize(kLongestCaption);
    return TextWidthInTenths(ShowCaption(drawn).text, font);
}

JustifiedText JustifyText(HDC context, std::string_view text, Justify justify, int width) {
    if (AwayFromLeftEdge(justify) == Justify::None) return {text, 0, 0};
    text = common::Trimmed(text);
    // Without any character but blanks the search gives npos, which is cut to the size so that
    // remove_prefix stays in range.
    const std::size_t skipped = std::min(text.find_first_not_of(' '), text.size());
    text.remove_prefix(skipped);
    const int room = width - TextExtent(context, text).cx;
    // With a width of 100 and a text of 40, right-justified gives 60 and centred 30. A text wider
    // than the room gets a negative offset.
    return {text, justify == Justify::Right ? room : room / 2, skipped};
}

}  // namespace runtime::display
