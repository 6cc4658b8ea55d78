/*
 * Fits a window record to the panel that it will show. The panel's origin is moved by the asked
 * position while the geometry is read, then set afresh. Style, flags and options follow from the
 * panel's properties, after which the units are settled and the title is stored.
 */
#include "runtime/core/store/windows/window_from_panel.h"

#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/windows/window_definition.h"

namespace runtime {
namespace {

void TakeGeometry(WindowState& state, const PanelGeometry& geometry) {
    // A total size counts only when both sides are given. A total of 200 by 0 is ignored, and the
    // virtual size becomes the plain width and height.
    const bool hasTotalSize = geometry.totalWidth != 0 && geometry.totalHeight != 0;
    state.width = geometry.width;
    state.height = geometry.height;
    state.virtualWidth = hasTotalSize ? geometry.totalWidth : geometry.width;
    state.virtualHeight = hasTotalSize ? geometry.totalHeight : geometry.height;
    state.row = geometry.row;
    state.column = geometry.column;
    state.hasCaption = geometry.titleRows;
    state.hasMenu = geometry.menuRows;
    // A panel without a cell size leaves the window the one it has.
    if (geometry.cellWidth != 0) state.cellWidth = geometry.cellWidth;
    if (geometry.cellHeight != 0) state.cellHeight = geometry.cellHeight;
}

common::Flags<WindowFlag> WindowFlagsFor(const PanelProperties& panel, bool hasPosition) {
    common::Flags<WindowFlag> flags{};
    // A position given by the caller rules out autosizing, even if the panel asks for it.
    flags.set(WindowFlag::AutosizeToScreen,
              panel.textOptions.has(TextOption::AutosizeToScreen) && !hasPosition);
    flags.set(WindowFlag::NoBorder, panel.textOptions.has(TextOption::NoWindowBorder));
    flags.set(WindowFlag::NoTitleBar, panel.textOptions.has(TextOption::NoTitleBar));
    flags.set(WindowFlag::NoSystemMenu, panel.textOptions.has(TextOption::NoSystemMenu));
    flags.set(WindowFlag::IgnoreCellSize, panel.flags.has(PanelFlag::IgnoreCellSize));
    flags.set(WindowFlag::NoTopBorder, panel.flags.has(PanelFlag::NoTopBorder));
    return flags;
}

common::Flags<WindowOption> WindowOptionsFor(const PanelProperties& panel, const PanelGeometry& geometry) {
    common::Flags<WindowOption> options{};
    options.set(WindowOption::Use3DEffects, panel.options.has(PanelOption::Use3DEffects));
    options.set(WindowOption::VirtualSizeInHundredthsOfInch,
                panel.options.has(PanelOption::SizeInHundredthsOfInch));
    options.set(WindowOption::SizeChildrenToFit, panel.options.has(PanelOption::SizeChildrenToFit));
    options.set(WindowOption::MinimumSize, panel.extras.has(PanelExtra::MinimumWindowSize));
    // This option makes `OpenWindowForPanel` build a parent window, so it stays off when the
    // messages go to the outermost status bar.
    options.set(WindowOption::StatusBar, panel.extras.has(PanelExtra::MessageLineInStatusBar) &&
                                             geometry.messageLength != kMessagesInOutermostStatusBar);
    return options;
}

void TakeProperties(WindowDefinition& definition, Panel panel, bool hasPosition) {
    const PanelProperties& properties = panel.properties();
    definition.panelName = panel.name();
    if (panel.geometry().menuRows != 0) definition.menuName = properties.menuName;
    definition.style = properties.windowStyle;
    definition.flags = WindowFlagsFor(properties, hasPosition);
    definition.options = WindowOptionsFor(properties, panel.geometry());
    definition.cellUnits = properties.cellUnits;
    definition.cellWidthDivision = properties.cellWidthDivision;
    definition.cellHeightDivision = properties.cellHeightDivision;
    // Flags and options were replaced as a whole; of the extras just these two are set or cleared,
    // and the others keep their values.
    definition.extras.set(WindowExtra::WindowHelp, properties.extras.has(PanelExtra::WindowHelp));
    definition.extras.set(WindowExtra::ClipChildren, properties.extras.has(PanelExtra::ClipChildren));
}

}  // namespace

bool ShapeWindowAfterPanel(Window window, Panel panel, ConversePosition position) {
    ApplyPosition(panel, position);
    TakeGeometry(window.state(), panel.geometry());
    // The window holds the place now. Left in the panel's origin as well, the position would count
    // twice.
    ApplyPosition(panel, {.mode = OriginMode::Set});
    TakeProperties(window.definition(), panel, position.mode != OriginMode::Unchanged);
    // Needs both steps above: the virtual size from the geometry, and the option that says whether
    // it is in hundredths of an inch.
    SettleWindowUnits(window);

    const std::string_view title = common::AsText(panel.text(PanelText::Title));
    // An empty title is no failure; the window keeps the title that it has.
    return title.empty() || SetWindowTitle(window, title);
}

}  // namespace runtime
