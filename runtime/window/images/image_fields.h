// What loading and drawing image fields share.
#pragma once

#include <string_view>

#include "runtime/core/seams/display/controls.h"
#include "runtime/window/images/image_cache.h"

namespace runtime::display {

/// Loads the image that the field shows now into the cache, unless it is there; answers its lookup.
ImageLookup LoadCurrentImage(Field field, std::string_view value, bool pressed);

/// The field's own colour, else the panel's, else the window's.
ColorNumber ImageBackgroundColor(Field field);

}  // namespace runtime::display
