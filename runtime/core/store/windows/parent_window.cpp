/*
 * Runs the parent window that surrounds a child window and shows a toolbar panel above it. The two
 * are tied together by the child's parent id and by the child's number in the parent's name. The
 * calls that work on a toolbar start from the child as current window, switch to the parent where
 * a panel must be loaded or cleared there, and switch back. A change of toolbar height resizes the
 * parent and moves the child down or up.
 */
#include "runtime/core/store/windows/parent_window.h"

#include <optional>

#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/core/store/windows/window_list.h"

namespace runtime {
namespace {

constexpr std::string_view kParentPrefix = "$par";
constexpr std::size_t kChildIdDigits = 4;
// A child's row counts in units of four pixels, whereas toolbar heights are in pixels.
constexpr int kPixelsPerRowUnit = 4;

// A negative height stands for no toolbar and counts as zero in sums.
int ToolbarHeightOf(const WindowState& child) {
    return std::max<int>(child.toolbarHeight, 0);
}

/// Nothing unless the current window lives in a parent window.
Window ParentOfCurrentWindow() {
    const Window child = CurrentWindow();
    return child.livesInParentWindow() && child.parent() ? child.parent() : Window();
}

/// The parent grows or shrinks, so that the child keeps its size.
void SetToolbarHeight(Window child, std::int16_t height) {
    // The old height is read before it is overwritten, since the parent changes by the difference.
    // Going from 40 to 60 pixels puts the child at row 15 and makes the parent 20 higher.
    const int before = ToolbarHeightOf(child.state());
    child.state().toolbarHeight = height > 0 ? height : kParentWithoutToolbar;
    const int after = ToolbarHeightOf(child.state());
    child.state().row = after / kPixelsPerRowUnit;
    child.parent().state().height += after - before;
    display::SizePanelWindow(child.parent());
    display::SizePanelWindow(child);
}

/// Answers the panel's height; nothing when it cannot be loaded.
std::optional<std::int16_t> LoadToolbar(Window child, const Name& name) {
    std::optional<std::int16_t> height;
    // LoadPanel works on the current window, so the parent is made current for it. The child is
    // made current again whether or not the load succeeds.
    ActivatePanelWindow(child.parent());
    if (IsLoaded(LoadPanel(name))) {
        MakeWindowPanel(CurrentPanel());
        // The height is taken while the toolbar is still the current panel. The unary plus gives a
        // plain value instead of a reference to the record's member.
        height = +CurrentPanel().geometry().height;
    }
    ActivatePanelWindow(child);
    return height;
}

void ShareCallerAreas(Panel toolbar, Panel source) {
    // When the areas are withdrawn, the toolbar gets empty ones, which also removes any that it
    // was given earlier.
    const PanelRuntimeData areas = AreCallerAreasWithdrawn() ? PanelRuntimeData{} : source.runtime();
    toolbar.runtime().valueArea = areas.valueArea;
    toolbar.runtime().stateArea = areas.stateArea;
    toolbar.runtime().colorArea = areas.colorArea;
}

void PrepareToolbar(Window parent, Panel childPanel) {
    const Panel toolbar = PanelOf(parent);
    ShareCallerAreas(toolbar, childPanel);
    if (!parent.definition().panelListChanged) return;
    // The mark is used up here, so one change of the panel list causes one full redraw and later
    // displays leave the toolbar's own marks alone.
    parent.definition().panelListChanged = false;
    toolbar.properties().redrawInFull = true;
}

}  // namespace

Name ParentWindowName(WindowId childId) {
    // Child 1234 gets the parent name "$par1234", and ChildOfParentWindow reads the number back
    // from it.
    return Name(std::string(kParentPrefix) + FormatNumber(childId, kChildIdDigits));
}

bool IsParentWindowName(const Name& name) {
    return name.whole().starts_with(kParentPrefix);
}

Window ChildOfParentWindow(Window parent) {
    const Name name = parent.definition().name;
    const Window child(ParseNumber(name.whole()));
    // The number counts only if the name has the parent prefix and a window with that id exists.
    return IsParentWindowName(name) && child ? child : Window();
}

WindowSpec ParentWindowSpec(const WindowSpec& child) {
    WindowSpec parent{child.state, child.definition};
    parent.setTitle(std::string_view(child.titleArea).substr(0, child.titleLength));
    // The size has to be in pixels before the toolbar's height is added, as that is in pixels too:
    // 400 for the child and 40 for the toolbar make 440.
    display::WindowSizeToPixels(parent.state, parent.definition);

    WindowState& state = parent.state;
    state.height += ToolbarHeightOf(child.state);
    state.virtualWidth = state.width;
    state.virtualHeight = state.height;
    // With cells of one pixel, the parent's sizes in cells and in pixels are the same.
    state.cellWidth = 1;
    state.cellHeight = 1;
    state.toolbarHeight = 0;

    WindowDefinition& definition = parent.definition;
    definition.name = ParentWindowName(0);
    definition.panelName = "";
    definition.options.set(WindowOption::SizeChildrenToFit);
    definition.options.clear(WindowOption::VirtualSizeInHundredthsOfInch);
    definition.scrolling = WindowScrolling::None;
    definition.color = 0;
    return parent;
}

// The child gives up its menu, border and status bar, which ParentWindowSpec copies to the parent.
// That copy must therefore be taken before these are cleared. A toolbar of 40 pixels puts the
// child at row 10.
void PlaceInParentWindow(WindowState& state, WindowDefinition& definition, Window parent) {
    state.parentId = parent.id();
    state.row = ToolbarHeightOf(state) / kPixelsPerRowUnit;
    state.column = 0;
    state.hasMenu = 0;
    definition.menuName = "";
    definition.style = WindowStyle::NoBorder;
    definition.options.clear(WindowOption::StatusBar);
    if (IsSizeMode(definition.show)) definition.show = ShowMode::Normal;
}

void DisplayParentWindow() {
    const Window child = CurrentWindow();
    const Window parent = ParentOfCurrentWindow();
    if (!parent) return;

    if (child.hasToolbar()) PrepareToolbar(parent, PanelOf(child));
    BringWindowToFront(parent);
    display::RefreshWindowDisplay(parent);
    // The child comes to the front last, so that it ends up before its parent.
    BringWindowToFront(child);
    hooks::EndDisplayUpdate();
}

Result OnAddToolbar(ParameterBlock block) {
    const Window child = CurrentWindow();
    if (!ParentOfCurrentWindow()) return Result::Failed;

    const WindowSpec toolbar = ReadWindowSpec(Record(block));
    std::optional<std::int16_t> height = +toolbar.state.height;
    // A height of zero asks for the panel's own height, and only then is the panel loaded here.
    if (height == 0) height = LoadToolbar(child, toolbar.definition.panelName);
    // A panel that could not be loaded counts as height 0, so the child is left without a toolbar
    // and the call fails.
    SetToolbarHeight(child, height.value_or(0));
    return height ? Result::Ok : Result::Failed;
}

Result OnRemoveToolbar(ParameterBlock) {
    const Window child = CurrentWindow();
    if (!child.hasToolbar() || !ParentOfCurrentWindow()) return Result::Failed;

    // ClearWindow acts on the current window, so the parent has to be current while its toolbar is
    // cleared.
    ActivatePanelWindow(child.parent());
    ClearWindow();
    ActivatePanelWindow(child);
    SetToolbarHeight(child, 0);
    return Result::Ok;
}

Result OnSelectParentWindow(ParameterBlock) {
    if (!CurrentWindow().hasToolbar() || !ParentOfCurrentWindow()) return Result::Failed;
    ActivatePanelWindow(ParentOfCurrentWindow());
    return Result::Ok;
}

Result OnSelectChildWindow(ParameterBlock) {
    // The current window must be the parent itself here, unlike in the calls above, which start
    // from the child.
    const Window child = ChildOfParentWindow(CurrentWindow());
    if (!child) return Result::Failed;
    ActivatePanelWindow(child);
    return Result::Ok;
}

Result OnDisplayParentWindow(ParameterBlock) {
    // Succeeds even when the current window has no parent, in which case nothing is displayed.
    DisplayParentWindow();
    return Result::Ok;
}

}  // namespace runtime
