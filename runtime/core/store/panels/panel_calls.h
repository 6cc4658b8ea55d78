// The function codes that work on whole panels of the current window.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// Loads the panel and makes it the window's. Opens a default window if none is open.
Result LoadWindowPanel(const Name& name);

/// `NameBlock`.
Result OnLoadPanel(ParameterBlock block);
Result OnSelectPanel(ParameterBlock block);
Result OnCopyPanel(ParameterBlock block);
Result OnRestorePanel(ParameterBlock block);
Result OnRemovePanel(ParameterBlock block);

/// `NameBlock`: brings the panel's images into the display's cache, and drops the panel.
Result OnPreloadImages(ParameterBlock block);

/// `NameBlock`: loads the panel that follows this member in the current file, and answers its name.
Result OnLoadNextPanel(ParameterBlock block);

Result OnWritePanel(ParameterBlock block);

}  // namespace runtime
