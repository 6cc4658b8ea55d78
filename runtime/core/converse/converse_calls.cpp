/*
 * Carries out the calls that converse a panel or register its data areas. A converse call binds
 * the block's records, finds or loads the panel, registers the areas, displays the windows and
 * then takes input, in that order, since each step works on the window and panel that the one
 * before left current. A plain input call shares the binding but goes straight to GetInput. The
 * binding may be dropped once the call is over, depending on a switch kept here and on the value
 * mode.
 */
#include "runtime/core/converse/converse_calls.h"

#include <tuple>

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/converse/get_input.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panels/panel_calls.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/core/store/windows/parent_window.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/store/windows/window_opening.h"

namespace runtime {
namespace {

struct ConverseCalls {
    bool dropsBinding = false;
} state;

bool AreAreasOnlyLent() {
    return ValueMode().has(ValueFlag::AreasOnlyInConversation);
}

/// Makes the panel that the bound record names current, loading it if need be.
bool ChoosePanel(ConversePosition position) {
    const Name name = BoundControl().panelName;
    // Without a name there is nothing to load, so the window must already have a current panel.
    if (NamesNothing(name)) return CurrentWindow() && CurrentPanel();
    if (!SelectPanelByName(name)) {
        if (!IsLoaded(LoadWindowPanel(name))) return false;
        // A position counts just for a panel loaded here. One that was already loaded stays where
        // it is.
        ApplyPosition(CurrentPanel(), position);
    }
    MakeWindowPanel(CurrentPanel());
    return true;
}

void TakeOverWindow(Panel panel) {
    // Row and column are left at 0, so the panel goes to the origin whatever position the block
    // asked for.
    ApplyPosition(panel, {.mode = OriginMode::Set});
    const std::string_view title = common::AsText(panel.text(PanelText::Title));
    // A title that finds no room is no reason to refuse the conversation.
    if (!title.empty()) std::ignore = SetWindowTitle(CurrentWindow(), title);
}

void LoadMissingMenu(Panel panel) {
    const WindowState window = CurrentWindow().state();
    const Name menu = panel.properties().menuName;
    // A menu is loaded for a window without a parent that has none yet, if the panel both reserves
    // menu rows and names a menu.
    if (window.hasMenu == 0 && window.parentId == 0 && panel.geometry().menuRows != 0 && !menu.isBlank()) {
        std::ignore = LoadWindowMenu(menu);
    }
}

bool ProvidePanel(ConversePosition position, OpenOption open) {
    // The opening gets the position itself. A missing name fails here, as there is no current
    // panel to fall back on.
    if (open == OpenOption::OpenWindow) {
        const Name name = BoundControl().panelName;
        return !NamesNothing(name) && InitWindowFromPanel(name, {.position = position}) == Result::Ok;
    }
    if (!ChoosePanel(position)) return false;
    if (open == OpenOption::TakeOverWindow) TakeOverWindow(CurrentPanel());
    LoadMissingMenu(CurrentPanel());
    return true;
}

void RegisterAreas(ParameterBlock block) {
    const auto take = [block](ConverseArea area, CallerArea& registered) {
        const common::Bytes bytes = AreaOf(block, area);
        // An empty area leaves the earlier registration in place, so a program may pass an area
        // once and omit it later.
        if (!bytes.empty()) registered = {bytes.data(), static_cast<std::uint16_t>(bytes.size())};
    };
    PanelRuntimeData& data = CurrentPanel().runtime();
    take(ConverseArea::Values, data.valueArea);
    take(ConverseArea::Colors, data.colorArea);
    take(ConverseArea::States, data.stateArea);
    take(ConverseArea::Selections, data.selectArea);

    // Fresh values put the mode back to one without AreasWithdrawn, which the end of an earlier
    // conversation had set.
    if (AreAreasOnlyLent() && !AreaOf(block, ConverseArea::Values).empty()) {
        SetValueMode({ValueFlag::AreasOnlyInConversation});
    }
}

void Display(ConverseOptions options) {
    if (options.display == DisplayOption::ParentToo || CurrentWindow().definition().panelListChanged) {
        DisplayParentWindow();
    }
    // NoDisplay does not hold for a window that this call has just opened.
    if (options.display != DisplayOption::NoDisplay || options.open == OpenOption::OpenWindow)
        DisplayFirstWindow();
    hooks::EndDisplayUpdate();
}

Result ConversePanel(ParameterBlock block) {
    const auto options = common::Load<ConverseOptions>(AreaOf(block, ConverseArea::Options));
    if (!ProvidePanel(common::Load<ConversePosition>(AreaOf(block, ConverseArea::Position)), options.open)) {
        return Result::Failed;
    }
    // OnlyOpen stops here just for a newly opened window. With another open option the panel is
    // still displayed and takes input.
    if (options.open == OpenOption::OpenWindow && options.display == DisplayOption::OnlyOpen)
        return Result::Ok;

    RegisterAreas(block);
    Display(options);
    // Programs rely on 0 from here on, whatever becomes of the input.
    std::ignore = GetInput();
    // The program lent its areas for this call alone, so they count as withdrawn from now on.
    if (AreAreasOnlyLent()) SetValueMode({ValueFlag::AreasOnlyInConversation, ValueFlag::AreasWithdrawn});
    return Result::Ok;
}

template <typename Work>
Result WithBlockBound(ParameterBlock block, Work work) {
    // The inner scope ends the binding before the drop below, which does nothing while a
    // conversation is counted. In a nested call the outer one still counts, so its records stay.
    const Result result = [&] {
        const ConverseBinding binding(block);
        return work();
    }();
    if (state.dropsBinding || AreAreasOnlyLent()) DropConverseBinding();
    return result;
}

}  // namespace

void DropBindingAfterConversations(bool on) {
    state.dropsBinding = on;
}

Result OnConversePanel(ParameterBlock block) {
    return WithBlockBound(block, [block] { return ConversePanel(block); });
}

Result OnGetInput(ParameterBlock block) {
    return WithBlockBound(block, GetInput);
}

void OnSetValueArea(ParameterBlock block) {
    // The block's address is registered without a size, unlike the areas of a converse block.
    CurrentPanel().runtime().valueArea = {block.address()};
}

void OnSetColorArea(ParameterBlock block) {
    CurrentPanel().runtime().colorArea = {block.address()};
}

void OnSetStateArea(ParameterBlock block) {
    CurrentPanel().runtime().stateArea = {block.address()};
}

void OnSetSelectArea(ParameterBlock block) {
    CurrentPanel().runtime().selectArea = {block.address()};
}

}  // namespace runtime
