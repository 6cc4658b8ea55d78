#include "runtime/core/seams/display/system.h"

#include "runtime/core/base/object_pools.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/seams/printer_services.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/controls/custom_controls.h"
#include "runtime/window/desktop/help_file.h"
#include "runtime/window/drawing/colors.h"
#include "runtime/window/frames/child_captions.h"
#include "runtime/window/frames/host_window.h"
#include "runtime/window/images/image_cache.h"
#include "runtime/window/input/window_switch.h"
#include "runtime/window/labels/label_windows.h"

namespace runtime::display {
namespace {

/// A window that outlived its record would show a panel that no longer answers.
void DestroyAllWindows() {
    SelectPanel({});
    for (const Window window : OpenWindows()) {
        if (window) DestroyRuntimeWindow(window);
    }
}

}  // namespace

DisplayKind GetDisplayKind() {
    return DisplayKind::Windowed;
}

void ShutdownWindowLayer() {
    if (IsWindowLayerStarted()) {
        CloseHelpFile();
        DestroyAllWindows();
        DrainMessages();
        hooks::MediaShutdownHook();
        StopWindowLayer();
    }
    // A page painted onto a device may have loaded the form printer's library without a window.
    printer::ReleasePrinterServices();
    UnloadCustomControlLibraries();
    ReleaseAllImages();
    ForgetLabelWindows();
    FreeColorSlots();
    SetSwitchTarget(nullptr);
    ForgetChildCaptions();
    ForgetHostWindow();
    FreeAllPools();
    hooks::PoolsFreedHook();
}

}  // namespace runtime::display
