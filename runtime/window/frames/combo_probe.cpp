/*
 * Finds how high the system makes a combo box in the font named by an option, by creating one in a
 * window, measuring it and destroying it. The result stays in the file's state until the next
 * measurement, and is 0 when the option is not set.
 */
#include "runtime/window/frames/combo_probe.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/store/fonts.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {
namespace {

constexpr int kProbeSize = 100;

struct ProbeState {
    int height = 0;
} state;

}  // namespace

void MeasureComboBox(Window window) {
    state = {};
    const std::optional<std::string> font = GetOption("?ALN");
    if (!font) return;
    UpdateCellMetrics(window);
    SelectItemFont(ParseSignedNumber(*font));

    // Without WS_VISIBLE the probe never appears. The closed box takes its height from its font,
    // so the font is set before the measuring.
    const HWND probe =
        ::CreateWindowExA(0, "COMBOBOX", nullptr, WS_CHILD | CBS_DROPDOWNLIST, 0, 0, kProbeSize, kProbeSize,
                          HandleOf(window), nullptr, ModuleHandle(), nullptr);
    ::SendMessageA(probe, WM_SETFONT, reinterpret_cast<WPARAM>(CurrentFontHandle()), FALSE);
    state.height = HeightOf(WindowRectIn(probe, nullptr));
    ::DestroyWindow(probe);
}

int GetComboBoxHeight() {
    return state.height;
}

}  // namespace runtime::display
