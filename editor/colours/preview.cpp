#include "editor/colours/preview.h"

#include <cstdint>

#include "editor/calls/runtime_calls.h"
#include "editor/options/option_dialog.h"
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

}  // namespace

void ShowPreview(PreviewKind kind, std::uint8_t colour) {
    OptionDialog dialog(kPreviewPanel, 0);
    dialog.openOnly();
    StaticBlock sample;
    sample.layout.row = kSampleRow;
    sample.layout.column = kSampleColumn;
    if (Call(FunctionCode::GetStaticDef, sample) == Result::Ok) {
        if (kind == PreviewKind::Font) {
            sample.layout.fontId = kPreviewFont;
            sample.layout.height = kFontSampleHeight;
        } else {
            sample.attributes.color = colour < runtime::kFirstUserColor ? colour : kPreviewColour;
        }
        Issue(FunctionCode::SetStaticDef, sample);
    }
    static_cast<void>(dialog.converse());
    dialog.close();
}

}  // namespace editor
