#include "runtime/window/device/device_fonts.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/printer_services.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/window/device/device.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/font_fitting.h"

namespace runtime::display {
namespace {

constexpr int kPercent = 100;
constexpr int kNarrowestCharacter = 4;
constexpr int kSampleLength = kMeasuringText.size();

struct DeviceFont {
    HFONT screenFont;
    common::Font font;
    int extraSpacing;
};

struct {
    /// Most panels have long runs of items in one font.
    std::optional<DeviceFont> last;
} state;

/// Option "?FNT": "W-5" measures fonts by the letter W, and makes them 5 percent narrower.
struct Sample {
    std::string text{kMeasuringText};
    int shrinkPercent = 0;
};

Sample ReadSample() {
    Sample sample;
    const std::string option = GetOption("?FNT").value_or("");
    if (!option.empty()) sample.text.assign(kSampleLength, option.front());
    if (SubText(option, 1, 1) == "-") sample.shrinkPercent = ParseNumber(SubText(option, 2, 1));
    return sample;
}

struct ScreenMeasures {
    /// The height is without the room for accents.
    SIZE character;
    int sampleWidth;
    BYTE characterSet;
};

ScreenMeasures MeasureOnScreen(const PanelFont& font, std::string_view sample) {
    // Paper takes its measures from the design screen.
    const common::Font unscaled = HasDesignScreen()
                                      ? CreateFontFromDesign(font.design, {font.design.cell, false}).font
                                      : common::Font();
    const ReferenceDC context;
    const common::Selection selection = common::Select(context, unscaled ? unscaled.get() : font.handle);
    const TEXTMETRICA metrics = TextMetricsOf(context);

    const bool spreads = IsFontOptionOn(FontOption::SpreadOnDevice);
    const int spacing = spreads ? std::max<int>(font.design.cell.cx - metrics.tmAveCharWidth, 0) : 0;
    const int width = metrics.tmAveCharWidth + spacing;
    int sampleWidth = TextExtent(context, sample).cx + kSampleLength * spacing;
    if (spreads && font.design.style.pitch == Pitch::Fixed)
        sampleWidth = std::max(sampleWidth, kSampleLength * width);
    return {{width, metrics.tmHeight - metrics.tmInternalLeading}, sampleWidth, metrics.tmCharSet};
}

LOGFONTA DescribeDeviceFont(const FontDesign& design, const ScreenMeasures& screen) {
    const int width = ScaleToDeviceX(screen.character.cx);
    const int adjustment =
        (ScaleToDeviceX(screen.character.cx + 1) - width) * design.widthAdjustment / kPercent;
    // A negative height is that of the characters, not of their cells.
    LOGFONTA description = DescribeFont(design, {width + adjustment, -ScaleToDeviceY(screen.character.cy)});
    description.lfCharSet = screen.characterSet;
    if (IsFontOptionOn(FontOption::AnyFontOnDevice)) {
        description.lfWeight = FW_DONTCARE;
    } else {
        description.lfOutPrecision = OUT_TT_PRECIS;
        description.lfQuality = DRAFT_QUALITY;
    }
    return description;
}

/// How wide the sample may be on the device.
int RoomForSample(const FontDesign& design, const ScreenMeasures& screen, int shrinkPercent) {
    int room = ScaleToDeviceX(screen.sampleWidth);
    room -= room * shrinkPercent / kPercent;
    const int hundredths = screen.character.cx * kPercent;
    return design.widthAdjustment != 0 ? ScaleNumber(room, hundredths + design.widthAdjustment, hundredths)
                                       : room;
}

void LogFont(const FontDesign& design, SIZE sampleExtent, int extraSpacing) {
    constexpr std::size_t kFaceWidth = 20;
    const auto twoDigits = [](int number) { return FormatNumber(number, 2); };
    printer::vmt_xlog("Font id=" + twoDigits(design.id) + " nm=" + Fitted(design.face, kFaceWidth) +
                      " wd=" + twoDigits(sampleExtent.cx / kSampleLength) +
                      " ht=" + twoDigits(sampleExtent.cy) + " xt=" + twoDigits(extraSpacing));
}

SIZE ExtentIn(HDC context, HFONT font, std::string_view text) {
    const common::Selection selection = common::Select(context, font);
    return TextExtent(context, text);
}

DeviceFont FitToDevice(HDC context, const PanelFont& screenFont) {
    const Sample sample = ReadSample();
    const ScreenMeasures screen = MeasureOnScreen(screenFont, sample.text);
    const int room = RoomForSample(screenFont.design, screen, sample.shrinkPercent);
    ::SetTextCharacterExtra(context, 0);
    for (LOGFONTA description = DescribeDeviceFont(screenFont.design, screen);; --description.lfWidth) {
        common::Font font = MakeFont(description);
        const SIZE extent = ExtentIn(context, font.get(), sample.text);
        if (extent.cx > room && description.lfWidth > kNarrowestCharacter) continue;

        const bool spreads = IsFontOptionOn(FontOption::SpreadOnDevice);
        const int extraSpacing = spreads ? std::max<int>(room - extent.cx, 0) / kSampleLength : 0;
        if (IsFontOptionOn(FontOption::LogDeviceFonts)) LogFont(screenFont.design, extent, extraSpacing);
        return {screenFont.handle, std::move(font), extraSpacing};
    }
}

}  // namespace

common::Selection SelectDeviceFont(HDC context, const PanelFont& font) {
    if (!state.last || state.last->screenFont != font.handle) state.last = FitToDevice(context, font);
    ::SetTextCharacterExtra(context, state.last->extraSpacing);
    return common::Select(context, state.last->font.get());
}

void ForgetDeviceFont() {
    state.last.reset();
}

}  // namespace runtime::display
