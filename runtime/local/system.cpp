/*
 * Reports that there is no display, and frees the object pools at shutdown.
 */
#include "runtime/core/seams/display/system.h"

#include "runtime/core/base/object_pools.h"

namespace runtime::display {

DisplayKind GetDisplayKind() {
    return DisplayKind::None;
}

void ShutdownWindowLayer() {
    FreeAllPools();
}

}  // namespace runtime::display
