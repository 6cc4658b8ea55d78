/*
 * Carries out the program's calls that load, select, copy, restore, remove and write panels.
 * Loading first sees to a window, then loads the panel, and only after success makes it the
 * window's panel. Later calls rely on the current window and panel that this leaves behind, so
 * steps that drop a panel select another one afterwards.
 */
#include "runtime/core/store/panels/panel_calls.h"

#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/store/panels/scratch_file.h"
#include "runtime/core/store/windows/window_opening.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/input/images.h"

namespace runtime {
namespace {

Name NameIn(ParameterBlock block) {
    return block.as<NameBlock>().name;
}

Result LoadIntoSomeWindow(const Name& name) {
    if (NamesNothing(name)) return Result::Failed;
    // A window is needed before the panel can be loaded. If none can be had, that result is passed
    // on and nothing is loaded.
    const Result opened = OpenDefaultWindow(name, DefaultWindowUse::Panel);
    return opened == Result::Ok ? LoadPanel(name) : opened;
}

void PreloadPanelImages(Panel panel) {
    // Without an owner it is not painted while messages are handled.
    panel.head().object.ownerId = 0;
    for (const Field field : FieldsOf(panel)) {
        if (!field.is(ControlType::Image)) continue;
        display::LoadFieldImage(field, std::string(common::Trimmed(field.text(FieldText::Value))));
        display::DrainMessages();
    }
}

}  // namespace

Result LoadWindowPanel(const Name& name) {
    const Result result = LoadIntoSomeWindow(name);
    if (result == Result::Ok) MakeWindowPanel(CurrentPanel());
    return result;
}

Result OnLoadPanel(ParameterBlock block) {
    return LoadWindowPanel(NameIn(block));
}

Result OnSelectPanel(ParameterBlock block) {
    if (!SelectPanelByName(NameIn(block))) return Result::Failed;
    MakeWindowPanel(CurrentPanel());
    return Result::Ok;
}

Result OnCopyPanel(ParameterBlock block) {
    return CopyPanel(NameIn(block));
}

Result OnRestorePanel(ParameterBlock block) {
    // Goes through all loaded panels, as several may bear the name. No match is still `Ok`; the
    // first failure ends the loop, and panels restored before it stay so.
    for (const Panel panel : LoadedPanels()) {
        if (panel.name() == NameIn(block) && !RestorePanelBody(panel)) return Result::NoMemory;
    }
    return Result::Ok;
}

Result OnRemovePanel(ParameterBlock block) {
    if (!SelectPanelByName(NameIn(block))) return Result::Failed;
    const Window window = CurrentWindow();
    const Panel panel = CurrentPanel();
    // Has to be worked out while the panel still exists, since its geometry is needed for
    // repainting at the end.
    const display::PixelArea area =
        PixelsOf(OriginOf(panel), panel.geometry().width, panel.geometry().height);

    hooks::StopMediaSlots(DataType::Any);
    ClosePanelControls(panel);
    DropPanel(panel);
    RestartWindowMedia();

    const std::vector<Panel> remaining = PanelsOf(window);
    window.definition().panelName = {};
    // The last of the remaining panels takes over, or an empty `Panel` when there is none.
    MakeWindowPanel(remaining.empty() ? Panel() : remaining.back());
    if (window.hasSystemWindow()) display::InvalidateWindowArea(area);
    return Result::Ok;
}

Result OnPreloadImages(ParameterBlock block) {
    // Not `LoadWindowPanel()`, because this panel is only passing through and must not become the
    // window's own.
    const Result result = LoadIntoSomeWindow(NameIn(block));
    if (result != Result::Ok) return result;
    const Panel panel = CurrentPanel();
    PreloadPanelImages(panel);
    DropPanel(panel);
    SelectPanel(PanelOf(CurrentWindow()));
    return Result::Ok;
}

Result OnLoadNextPanel(ParameterBlock block) {
    // A reference into the block, so the caller receives the name and the next call goes on from
    // there.
    Name& name = block.as<NameBlock>().name;
    while (const std::optional<Name> next = NextMemberName(name)) {
        name = *next;
        const Result result = LoadWindowPanel(name);
        // Only `Failed` moves on to the next member; any other result ends the walk. If A fails
        // and B loads, the block holds B.
        if (result != Result::Failed) return result;
    }
    return Result::Failed;
}

Result OnWritePanel(ParameterBlock) {
    const Panel panel = PanelOf(CurrentWindow());
    if (!panel.hasDefinition()) return Result::Failed;
    SelectPanel(panel);
    // Runs before the definition is handed to `WriteMember()`, so what the hook changes there is
    // still written.
    hooks::PanelWriteHook(panel.properties().hookData);
    return WriteMember(panel.name(), panel.definition()) ? Result::Ok : Result::Failed;
}

}  // namespace runtime
