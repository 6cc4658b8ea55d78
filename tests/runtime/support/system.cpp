/*
 * Reports a windowed display, and frees the object pools at shutdown.
 */
#include "runtime/core/seams/display/system.h"

#include "runtime/core/base/object_pools.h"

runtime::display::DisplayKind runtime::display::GetDisplayKind() {
    return DisplayKind::Windowed;
}

void runtime::display::ShutdownWindowLayer() {
    FreeAllPools();
}
