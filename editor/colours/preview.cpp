#include "editor/colours/preview.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "common/padded_text.h"
#include "editor/calls/runtime_calls.h"
#include "editor/options/option_dialog.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/letters.h"

namespace editor {
namespace {

const Name kPreviewPanel{"$preview"};
constexpr std::int16_t kSampleRow = 1;
constexpr std::int16_t kSampleColumn = 2;
constexpr runtime::ColorNumber kPreviewColour = 6;
constexpr runtime::FontId kPreviewFont = -2;
/// A font's sample takes the rows down to the button, in tenths: a font taller than the dialog's own shows
/// whole.
constexpr std::int16_t kFontSampleHeight = 30;
constexpr std::int16_t kTenths = 10;
/// Cells kept free to the right of a widened sample, as to its left.
constexpr std::int16_t kRightMargin = kSampleColumn;

/// Widens the sample, and the window with it, so that its text shows whole in a font of this cell width.
void FitSampleAcross(StaticBlock& sample, std::int16_t fontCellWidth) {
    WindowBlock window = FetchWindow(kPreviewPanel);
    if (window.state.cellWidth <= 0 || fontCellWidth <= 0) return;
    const std::string_view text(sample.text.data(), sample.text.size());
    const std::size_t length = common::Trimmed(text.substr(0, text.find('\0'))).size();
    const auto textPixels = static_cast<std::int32_t>(length) * fontCellWidth;
    const auto cells =
        static_cast<std::int16_t>((textPixels + window.state.cellWidth - 1) / window.state.cellWidth);
    if (cells * kTenths <= sample.layout.width) return;
    sample.layout.width = static_cast<std::int16_t>(cells * kTenths);
    const auto across = static_cast<std::int16_t>(kSampleColumn + cells + kRightMargin);
    if (across <= window.state.width) return;
    window.state.width = across;
    window.state.virtualWidth = std::max(window.state.virtualWidth, across);
    Issue(FunctionCode::SetWindowDef, window);
}

}  // namespace

void ShowPreview(PreviewKind kind, std::uint8_t colour, std::int16_t fontCellWidth) {
    OptionDialog dialog(kPreviewPanel, 0);
    dialog.openOnly();
    StaticBlock sample;
    sample.layout.row = kSampleRow;
    sample.layout.column = kSampleColumn;
    if (Call(FunctionCode::GetStaticDef, sample) == Result::Ok) {
        if (kind == PreviewKind::Font) {
            sample.layout.fontId = kPreviewFont;
            sample.layout.height = kFontSampleHeight;
            FitSampleAcross(sample, fontCellWidth);
        } else {
            sample.attributes.color = colour < runtime::kFirstUserColor ? colour : kPreviewColour;
        }
        Issue(FunctionCode::SetStaticDef, sample);
    }
    static_cast<void>(dialog.converse());
    dialog.close();
}

}  // namespace editor
