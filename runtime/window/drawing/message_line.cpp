// A panel's messages: in a band at the bottom of its window, or in a status bar.
#include "runtime/window/base/system_windows.h"
// It needs the types of windows.h.
#include <commctrl.h>

#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/status_text.h"
#include "runtime/window/drawing/strokes.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {
namespace {

constexpr std::size_t kLongestStatusText = 255;
constexpr int kLowestBand = 19;
constexpr int kBandIndent = 8;

Window WindowWithStatusBar(bool outermost) {
    Window window = CurrentWindow();
    if (!outermost) return window.livesInParentWindow() ? window.parent() : window;
    // Counted, since a program can make the parent ids run in a circle.
    for (std::size_t steps = OpenWindows().size(); steps > 0 && window.parent(); --steps)
        window = window.parent();
    return window;
}

void SetPartText(HWND bar, WPARAM partAndStyle, const std::string& text) {
    ::SendMessageA(bar, SB_SETTEXTA, partAndStyle, reinterpret_cast<LPARAM>(text.c_str()));
}

void ShowStatusParts(HWND bar, const std::vector<StatusPart>& parts) {
    constexpr int kEndOfBar = -1;
    if (parts.empty()) return;
    std::vector<int> edges;
    for (const StatusPart& part : parts) {
        const int left = edges.empty() ? 0 : edges.back();
        edges.push_back(part.width ? left + TenthColumnsToPixels(*part.width) : kEndOfBar);
    }
    ::SendMessageA(bar, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (std::size_t index = 0; index < parts.size(); ++index) {
        SetPartText(bar, index | (parts[index].hasBorder ? 0 : SBT_NOBORDERS), parts[index].text);
    }
}

void ShowInStatusBar(Window window, std::string_view text) {
    const HWND bar = HandleOf(window) ? ::GetDlgItem(HandleOf(window), kStatusBarId) : nullptr;
    if (!bar) return;
    text = text.substr(0, kLongestStatusText);
    if (const auto parts = ParseStatusParts(text)) return ShowStatusParts(bar, *parts);
    SetPartText(bar, 0, std::string(text));
}

/// In a window that scrolls, the band would cover part of the panel.
bool ShowsWholeHeight(Window window) {
    return window && window.state().height + (IsScaledToScreen() ? 1 : 0) >= window.state().virtualHeight;
}

bool HasRoomForBand(Window window) {
    return ShowsWholeHeight(window) ||
           (window.definition().style == WindowStyle::TabPage && ShowsWholeHeight(window.parent()));
}

void DrawSeparator(HDC context, const RECT& band, ColorNumber color) {
    const auto drawAt = [&](int y, Ink ink) { DrawLines(context, ink, {{band.left, y}, {band.right, y}}); };
    if (color != 0 || !HasFull3DLook()) return drawAt(band.top - 1, {color});
    drawAt(band.top - 1, ink::kLight);
    drawAt(band.top - 2, ink::kShadow);
}

void ShowInBand(std::string_view text, bool withSeparator) {
    const ColorNumber color = CurrentPanel().properties().messageLineColor;
    RECT band = ClientRectOf(CurrentWindowHandle());
    band.top = band.bottom - std::max(CurrentFontHeight(), kLowestBand);
    const Canvas canvas;
    const FontSelection font(canvas);
    if (withSeparator) DrawSeparator(canvas, band, color);
    FillRectWithColor(canvas, band, color);
    SetTextColors(canvas, color);
    ::SetBkMode(canvas, TRANSPARENT);
    ::TextOutA(canvas, kBandIndent, band.top, text.data(), text.size());
}

}  // namespace

void DrawMessageLine(std::string_view text, bool withSeparator) {
    if (!CurrentWindowHandle()) return;
    const Panel panel = CurrentPanel();
    const bool inOutermost = panel.geometry().messageLength == kMessagesInOutermostStatusBar;
    if (inOutermost || panel.properties().extras.has(PanelExtra::MessageLineInStatusBar)) {
        ShowInStatusBar(WindowWithStatusBar(inOutermost), text);
    } else if (HasRoomForBand(CurrentWindow())) {
        ShowInBand(text, withSeparator);
    }
}

}  // namespace runtime::display
