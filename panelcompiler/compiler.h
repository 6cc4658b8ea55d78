// Turns readable sources into a panel file, through the function codes that any program may use.
#pragma once

#include "panelcompiler/source.h"
#include "runtime/core/calls/dispatcher.h"

namespace panelcompiler {

/// Creates the file and leaves it open as the runtime's current one. Fonts and colours are added to the
/// font file. When the sources have errors, no file is touched.
[[nodiscard]] Errors CompilePanels(runtime::RuntimeEntry* entry, const std::vector<Source>& sources,
                                   const std::string& fileName);

}  // namespace panelcompiler
