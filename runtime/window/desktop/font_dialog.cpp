// The system's dialog for choosing a font, on a font record of the program's.
#include <windows.h>

#include <commdlg.h>

#include "common/gdi_handles.h"
#include "runtime/core/base/options.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/seams/display/desktop.h"
#include "runtime/core/seams/printer_services.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/frames/host_window.h"

namespace runtime::display {
namespace {

/// The first letter of the form printer's runtime prefix.
constexpr char kPrinterPrefix = 'V';
constexpr std::uint8_t kYes = static_cast<std::uint8_t>(YesNo::Yes);
constexpr std::uint8_t kAnsiCharset = ANSI_CHARSET;

std::uint8_t YesIf(bool condition) {
    return condition ? kYes : 0;
}

/// The form printer offers the fonts of its printer too.
HDC PrinterContext() {
    if (!GetRuntimePrefix().starts_with(kPrinterPrefix)) return nullptr;
    return static_cast<HDC>(printer::vmt_GetHdc());
}

TEXTMETRICA MetricsOnScreen(const LOGFONTA& chosen) {
    const common::Font font(::CreateFontIndirectA(&chosen));
    const common::WindowDC screen = common::BorrowDC(nullptr);
    const common::Selection selection = common::Select(screen.get(), font.get());
    return TextMetricsOf(screen.get());
}

/// Parts that the record is too short for keep none of it.
void StoreChoice(Record font, const LOGFONTA& chosen, int pointSize) {
    const TEXTMETRICA metrics = MetricsOnScreen(chosen);

    auto numbers = common::Load<FontMetrics>(font.part(Part::Numbers));
    numbers.cellWidth = static_cast<std::int16_t>(metrics.tmAveCharWidth);
    numbers.cellHeight = static_cast<std::int16_t>(metrics.tmHeight);
    numbers.pointSize = static_cast<std::int16_t>(pointSize);
    common::CopyClipped(font.part(Part::Numbers), common::BytesOf(numbers));

    // The system's flag says that the pitch is variable.
    const bool fixed = metrics.tmAveCharWidth == metrics.tmMaxCharWidth ||
                       (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
    const FontStyle style{
        .pitch = fixed ? Pitch::Fixed : Pitch::Variable,
        .weight = metrics.tmWeight == FW_BOLD ? Weight::Bold : Weight::Normal,
        .italic = YesIf(metrics.tmItalic != 0),
        .strikeout = YesIf(metrics.tmStruckOut != 0),
        .underline = YesIf(metrics.tmUnderlined != 0),
        .exactSizeOrCharset = metrics.tmCharSet,
    };
    common::CopyClipped(font.part(Part::Letters), common::BytesOf(style));

    // A face that is longer than the record's room for it is cut; a shorter one leaves no old tail.
    common::CopyPadded(common::AsChars(font.part(Part::Variable)), common::UpToNul(chosen.lfFaceName));
}

}  // namespace

Result ChooseFontDialog(Record font) {
    if (IsOptionOn("?CDB")) return Result::Failed;

    LOGFONTA chosen{};
    CHOOSEFONTA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetOwnForegroundWindow();
    dialog.lpLogFont = &chosen;
    dialog.Flags = CF_SCREENFONTS | CF_EFFECTS;
    dialog.nFontType = SCREEN_FONTTYPE;
    if (const HDC printer = PrinterContext()) {
        dialog.hDC = printer;
        dialog.Flags |= CF_PRINTERFONTS;
    }
    if (common::Load<FontStyle>(font.part(Part::Letters)).exactSizeOrCharset == kAnsiCharset)
        dialog.Flags |= CF_ANSIONLY;

    if (::ChooseFontA(&dialog)) StoreChoice(font, chosen, dialog.iPointSize);
    return Result::Ok;
}

}  // namespace runtime::display
