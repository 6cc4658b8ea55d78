// Painting a window's panels onto a caller's device, with the same code that draws them on the screen.
#include <optional>

#include "runtime/core/records/cell.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/painting_calls.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/view/panel_display.h"
#include "runtime/window/base/system_windows.h"
#include "runtime/window/device/device.h"
#include "runtime/window/device/device_fonts.h"
#include "runtime/window/drawing/colors.h"

namespace runtime::display {
namespace {

/// Drawing a panel notes in it what the window shows. This takes those notes back, since it shows none of it.
class ShownStateKeeper {
public:
    explicit ShownStateKeeper(Panel panel)
        : panel_(panel), geometry_(panel.geometry()), redrawInFull_(panel.properties().redrawInFull) {
        // A control goes on showing its field, and is kept up to date.
        for (const Field field : FieldsOf(panel)) {
            if (field.head().controlHandle == 0) states_.emplace_back(field, field.state());
        }
    }
    ShownStateKeeper(const ShownStateKeeper&) = delete;
    ShownStateKeeper& operator=(const ShownStateKeeper&) = delete;

    ~ShownStateKeeper() {
        panel_.geometry() = geometry_;
        panel_.properties().redrawInFull = redrawInFull_;
        for (auto [field, state] : states_) {
            for (const FieldState entry : {FieldState::HasValueEntry, FieldState::HasAttributeEntry}) {
                state.set(entry, field.state().has(entry));
            }
            field.state() = state;
        }
    }

private:
    Panel panel_;
    PanelGeometry geometry_;
    std::uint8_t redrawInFull_;
    std::vector<std::pair<Field, common::Flags<FieldState>>> states_;
};

/// Gives the window the panel's cell size, and hides its system window so that no control is made in it.
class WindowOnDevice {
public:
    WindowOnDevice(Window window, const PanelGeometry& panel) : window_(window), onScreen_(window.state()) {
        WindowState& state = window.state();
        state.systemHandle = 0;
        if (panel.cellWidth != 0) state.cellWidth = panel.cellWidth;
        if (panel.cellHeight != 0) state.cellHeight = panel.cellHeight;
        painted = this;
    }
    WindowOnDevice(const WindowOnDevice&) = delete;
    WindowOnDevice& operator=(const WindowOnDevice&) = delete;
    ~WindowOnDevice() {
        painted = nullptr;
        window_.state() = onScreen_;
    }

    bool holds(Window window) const { return window == window_; }
    HWND screenHandle() const { return reinterpret_cast<HWND>(onScreen_.systemHandle); }

    static inline const WindowOnDevice* painted = nullptr;

private:
    Window window_;
    WindowState onScreen_;
};

void PaintPanel(Panel panel, std::optional<Cell> origin) {
    const ShownStateKeeper keeper(panel);
    if (origin) {
        panel.geometry().row = origin->row;
        panel.geometry().column = origin->column;
    }
    panel.properties().redrawInFull = true;
    DisplayPanel(panel);
}

}  // namespace

HWND ScreenHandleOf(Window window) {
    return IsWindowOnDevice(window) ? WindowOnDevice::painted->screenHandle() : HandleOf(window);
}

bool IsWindowOnDevice(Window window) {
    return WindowOnDevice::painted != nullptr && WindowOnDevice::painted->holds(window);
}

void PaintPanelToDC(ParameterBlock block) {
    const PaintBlock paint = block.as<PaintBlock>();
    const auto context = reinterpret_cast<HDC>(paint.context != 0 ? paint.context : paint.startedContext);
    const Panel current = CurrentPanel();
    if (!context || !current) return;
    const Cell origin = paint.context == 0 && paint.hasOrigin ? CellOf(paint) : Cell();

    const CurrentObjectsKeeper keeper;
    const PaintedDevice device(context, reinterpret_cast<HDC>(paint.fontReference));
    const WindowOnDevice window(CurrentWindow(), current.geometry());
    for (const Panel panel : PanelsOf(CurrentWindow())) {
        PaintPanel(panel, panel == current ? std::optional(origin) : std::nullopt);
    }
    ReleaseDevicePens();
    ForgetDeviceFont();
}

}  // namespace runtime::display
