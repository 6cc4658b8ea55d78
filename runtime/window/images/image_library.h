// The optional library that reads and draws every image that is not a .BMP file, and the snapshots of
// windows that stand in for images while a panel is printed.
#pragma once

#include <windows.h>

#include <string_view>

#include "runtime/window/images/image_cache.h"

namespace runtime::display {

enum class ImageKind { Bitmap, Snapshot, Library };

/// By the name's last three characters, in any case: "BMP", "PRN", or anything else.
ImageKind ClassifyImageFile(std::string_view name);

/// Each answers true when it has done all there is to do, also when the library is missing; false for a
/// .BMP file, which the runtime reads and draws itself.
bool LoadThroughLibrary(CachedImage& entry, bool wasCached, Field field);
bool DrawThroughLibrary(CachedImage& entry, Field field, HDC context, const RECT& rect);
bool FreeThroughLibrary(CachedImage& entry);

/// It is looked for again at the next image that needs it.
void FreeImageLibrary();

}  // namespace runtime::display
