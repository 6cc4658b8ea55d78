// Opening, choosing and closing windows.
#pragma once

#include "runtime/core/records/window.h"

namespace runtime {

enum class DefaultWindowUse { Panel, LoadedMenu, DefinedMenu };

/// Opens a window of 80 x 25 cells under this name, unless some window is open already.
Result OpenDefaultWindow(const Name& name, DefaultWindowUse use);

}  // namespace runtime
