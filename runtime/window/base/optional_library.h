// The libraries that the runtime uses when they are there: the image library and those of custom controls.
#pragma once

#include <string>

#include "common/handles.h"

namespace runtime::display {

/// Asks the system first; then looks along the search path, and gives the program's file-missing callback
/// one chance to supply it. Empty when it cannot be loaded.
common::Library LoadOptionalLibrary(const std::string& name);

}  // namespace runtime::display
