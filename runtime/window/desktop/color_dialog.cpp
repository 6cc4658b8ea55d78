// The system's dialog for choosing a colour, on a colour record of the program's.
#include <windows.h>

#include <commdlg.h>

#include <array>

#include "runtime/core/base/options.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/seams/display/desktop.h"
#include "runtime/window/frames/host_window.h"

namespace runtime::display {
namespace {

/// The kind of a colour that the dialog is to choose.
constexpr ColorKind kToBeChosen{'?'};
constexpr COLORREF kWhite = RGB(255, 255, 255);

}  // namespace

Result ChooseColorDialog(Record color) {
    if (IsOptionOn("?CDB")) return Result::Failed;

    std::array<COLORREF, 16> custom;
    custom.fill(kWhite);
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetOwnForegroundWindow();
    dialog.lpCustColors = custom.data();
    if (!::ChooseColorA(&dialog)) return Result::Ok;

    auto colors = common::Load<ColorPair>(color.part(Part::Letters));
    for (ColorSpec* spec : {&colors.foreground, &colors.background}) {
        if (spec->kind != kToBeChosen) continue;
        spec->kind = ColorKind::Rgb;
        spec->red = GetRValue(dialog.rgbResult);
        spec->green = GetGValue(dialog.rgbResult);
        spec->blue = GetBValue(dialog.rgbResult);
        break;
    }
    common::CopyClipped(color.part(Part::Letters), common::BytesOf(colors));
    return Result::Ok;
}

}  // namespace runtime::display
