/*
 * Opens windows from a caller's record, from a panel or with default values. `AddWindow` makes a
 * record and makes it current, and `RealizeWindow` then gives it a system window and a menu. Where
 * a toolbar or a status bar is asked for, a parent window is made and realized before the child
 * gets its own system window. An `OpeningAttempt` spans all the steps and, if one fails, closes
 * the windows that were not there at its start.
 */
#include "runtime/core/store/windows/window_opening.h"

#include "runtime/core/base/national_options.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/core/store/windows/parent_window.h"
#include "runtime/core/store/windows/window_from_panel.h"
#include "runtime/core/store/windows/window_list.h"

namespace runtime {
namespace {

constexpr std::int16_t kDefaultWidth = 80;
constexpr std::int16_t kDefaultHeight = 25;
constexpr std::size_t kPanelTitleRoom = 80;

/// Opening takes several steps and up to two windows. A failure at any step leaves none of them open.
class OpeningAttempt {
public:
    OpeningAttempt() {
        LoadNationalOptions();
        LoadValueMode();
        DropConverseBinding();
    }

    Result finish(Result result) const {
        if (result == Result::Ok) return result;
        for (const Window window : OpenWindows()) {
            // Removing a child closes its parent window too, so a window further on in this list
            // may be gone by the time it is reached.
            if (window && std::ranges::count(before_, window) == 0) RemoveWindowRecord(window);
        }
        return result;
    }

private:
    std::vector<Window> before_ = OpenWindows();
};

// Compares names as they are. An unset name does not match the first window here, as it would in
// `FindWindowRecord`.
bool IsNameTaken(const Name& name) {
    return std::ranges::any_of(OpenWindows(),
                               [&](Window window) { return window.definition().name == name; });
}

void FillInDefaults(WindowSpec& spec) {
    WindowState& state = spec.state;
    // Without a width the given height is dropped as well: 0 by 12 becomes the default in both
    // directions, while 10 by 0 keeps its 10. This line must stand before the next, which fills in
    // the width that it tests.
    if (state.cellWidth == 0) state.cellHeight = kDefaultCellHeight;
    if (state.cellWidth == 0) state.cellWidth = kDefaultCellWidth;
    if (state.cellHeight == 0) state.cellHeight = kDefaultCellHeight;
    if (state.virtualWidth == 0) state.virtualWidth = state.width;
    if (state.virtualHeight == 0) state.virtualHeight = state.height;
    state.systemHandle = 0;

    spec.definition.panelListChanged = true;
    spec.definition.liveUpdate = LiveUpdate::Off;
    // A popup menu window shows nothing but its menu, so without one it becomes an ordinary
    // window.
    if (spec.definition.show == ShowMode::PopupMenu && state.hasMenu == 0)
        spec.definition.show = ShowMode::Normal;
}

/// Makes a record, as yet without a system window, and makes it current.
Result AddWindow(WindowSpec spec) {
    FillInDefaults(spec);
    // The id is settled before the name, because under "?DUP" a taken name is replaced by one
    // built from the id.
    spec.state.id = LowestFreeWindowId();
    if (spec.state.id == 0) return Result::Failed;
    if (IsNameTaken(spec.definition.name)) {
        if (!IsOptionOn("?DUP")) return Result::Failed;
        spec.definition.name = Name("winid" + FormatNumber(spec.state.id, 3));
    }

    const Window window = AppendWindowRecord(spec);
    if (!window) return Result::NoMemory;
    // The record was added at the end of the list; the newest window belongs at the front.
    MoveWindowToFront(window);
    SelectWindowWithPanel(window);
    return Result::Ok;
}

/// Gives a record its system window and its menu. A menu that cannot be loaded is left out.
Result RealizeWindow(Window window) {
    // `LoadWindowMenu` below is given just the menu's name, so the window must be current by then.
    SelectWindowWithPanel(window);
    if (window.hasSystemWindow() && !display::CreatePanelWindow(window)) return Result::Failed;

    const Name menu = window.definition().menuName;
    if (window.state().hasMenu == 0 || menu.isBlank()) return Result::Ok;
    return LoadWindowMenu(menu) == Result::NoMemory ? Result::NoMemory : Result::Ok;
}

Result OpenInParentWindow(WindowSpec child) {
    FillInDefaults(child);
    // `AddWindow` would refuse the name too, but only after a parent window had been made and
    // realized.
    if (IsNameTaken(child.definition.name) && !IsOptionOn("?DUP")) return Result::Failed;
    if (const Result result = AddWindow(ParentWindowSpec(child)); result != Result::Ok) return result;

    const Window parent = CurrentWindow();
    // No record is added between here and the child's `AddWindow`, so this is the id that the
    // child will get. With 1 and 2 taken, the parent has 3 and is named after 4. If the parent
    // took the last id, the child's `AddWindow` fails and the attempt closes the parent again.
    parent.definition().name = ParentWindowName(LowestFreeWindowId());
    if (const Result result = RealizeWindow(parent); result != Result::Ok) return result;

    PlaceInParentWindow(child.state, child.definition, parent);
    const Result result = AddWindow(child);
    return result == Result::Ok ? RealizeWindow(CurrentWindow()) : result;
}

/// Puts a window that has no system window yet into a parent window, with this panel as its toolbar.
Result BuildParentWindow(Window child, const Name& toolbar) {
    // A copy of the child's values, independent of the list, in which `AddWindow` inserts and
    // moves records.
    WindowSpec spec{child.state(), child.definition()};
    spec.setTitle(child.title());
    if (const Result result = AddWindow(ParentWindowSpec(spec)); result != Result::Ok) return result;

    const Window parent = CurrentWindow();
    parent.definition().name = ParentWindowName(child.id());
    parent.definition().panelName = toolbar;
    // A toolbar that cannot be loaded adds no height, and the opening goes on without it.
    const int toolbarHeight = IsLoaded(LoadPanel(toolbar)) ? CurrentPanel().geometry().height : 0;
    // Must happen before `RealizeWindow`, so that the system window is created with the toolbar's
    // height included.
    parent.state().height += toolbarHeight;
    if (const Result result = RealizeWindow(parent); result != Result::Ok) return result;

    // Zero would mean that the window has no parent window, so a parent without a toolbar is
    // marked by a value of its own.
    child.state().toolbarHeight = toolbarHeight != 0 ? toolbarHeight : kParentWithoutToolbar;
    PlaceInParentWindow(child.state(), child.definition(), parent);
    // `AddWindow` put the parent at the front; the child goes ahead of it again.
    MoveWindowToFront(child);
    return Result::Ok;
}

Result OpenWindowForPanel(const Name& name, const PanelWindowOptions& options) {
    WindowSpec spec{.state{.parentId = options.parentId},
                    .definition{.name = name, .show = ShowMode::NoSystemWindow},
                    .titleArea = std::string(kPanelTitleRoom, '\0')};
    if (const Result result = AddWindow(spec); result != Result::Ok) return result;

    const Window window = CurrentWindow();
    if (const Result result = LoadPanel(name); !IsLoaded(result)) return result;
    const Panel panel = CurrentPanel();
    if (!ShapeWindowAfterPanel(window, panel, options.position)) return Result::NoMemory;
    window.definition().show = options.show;

    const Name toolbar = panel.properties().toolbar;
    // The parent must exist before the window is realized at the end, as it changes the child's
    // state and definition.
    if (!toolbar.isBlank() || window.definition().options.has(WindowOption::StatusBar)) {
        if (const Result result = BuildParentWindow(window, toolbar); result != Result::Ok) return result;
    }
    return RealizeWindow(window);
}

}  // namespace

Result OpenWindow(const WindowSpec& spec) {
    // Must be made before the first `AddWindow`, since it notes which windows are already open.
    const OpeningAttempt attempt;
    // The marker for a parent without a toolbar is not zero either, and takes this path too.
    if (spec.state.toolbarHeight != 0) return attempt.finish(OpenInParentWindow(spec));
    const Result result = AddWindow(spec);
    return attempt.finish(result == Result::Ok ? RealizeWindow(CurrentWindow()) : result);
}

Result OpenDefaultWindow(const Name& name, DefaultWindowUse use) {
    // If no window is current but the list has one, the first is selected and nothing is opened.
    if (CurrentWindow() || SelectWindow(FindWindowRecord({}))) return Result::Ok;

    WindowSpec spec{.state{.width = kDefaultWidth, .height = kDefaultHeight}, .definition{.name = name}};
    if (use != DefaultWindowUse::Panel) spec.definition.style = WindowStyle::MainWindow;
    if (use == DefaultWindowUse::DefinedMenu) spec.state.hasMenu = kHasMenu;
    return OpenWindow(spec);
}

Result InitWindowFromPanel(const Name& panel, const PanelWindowOptions& options) {
    const OpeningAttempt attempt;
    return attempt.finish(OpenWindowForPanel(panel, options));
}

Result OnOpenWindow(ParameterBlock parameters) {
    // The options say in which character set the title is.
    LoadNationalOptions();
    const Record block(parameters);
    WindowSpec spec = ReadWindowSpec(block);
    const WindowDefinition& definition = spec.definition;
    // A block with a panel name and no width leaves the size to the panel. The rest of its record
    // is not used, apart from the parent id and the show mode.
    if (spec.state.width == 0 && !definition.panelName.isBlank()) {
        return InitWindowFromPanel(definition.panelName,
                                   {.parentId = spec.state.parentId, .show = definition.show});
    }

    // Blocks of older programs end before the toolbar height, and know nothing of parent windows.
    const bool needsParent = block.shape().numbers > offsetof(WindowState, toolbarHeight) &&
                             definition.options.has(WindowOption::StatusBar) &&
                             !IsParentWindowName(definition.name);
    // The mark sends `OpenWindow` down the parent path though there is no toolbar; a height from
    // the caller stays. Parent windows are excluded above, or one with a status bar would get a
    // parent of its own.
    if (needsParent && spec.state.toolbarHeight == 0) spec.state.toolbarHeight = kParentWithoutToolbar;

    const Result result = OpenWindow(spec);
    // The caller needs the name that a duplicate was given.
    if (result == Result::Ok) {
        // The name goes to the start of the letters part, and the rest of that part stays as the
        // caller filled it. The child is realized last, so it is the current window here, not its
        // parent.
        common::CopyClipped(block.part(Part::Letters), common::BytesOf(CurrentWindow().definition().name));
    }
    return result;
}

}  // namespace runtime
