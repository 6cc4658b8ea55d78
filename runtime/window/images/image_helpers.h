// Drawing services of image fields: palettes, a background that takes the field's colour, transparency, the
// greyed look of a disabled image, and snapshots of windows.
#pragma once

#include <windows.h>

#include <string_view>

#include "common/bitmap_file.h"
#include "common/gdi_handles.h"
#include "runtime/core/records/letters.h"

namespace runtime::display {

/// Which palette an image is drawn through.
struct ImagePalette {
    /// False for an image of 16 colours or fewer, which needs none.
    bool needed = false;
    /// Empty where the image shares the one palette of all images.
    common::Palette own;
};

/// With `fromTable`, an 8-bit image gets a palette of its own colours; any other image of more than 16
/// colours shares `SharedImagePalette`.
ImagePalette CreateImagePalette(const common::Dib& dib, bool fromTable);

/// The first 40 colours of the system palette and a cube of 216, made on first use. Null on failure.
HPALETTE SharedImagePalette();
bool HasSharedImagePalette();
void DeleteSharedImagePalette();

/// Whether the colour's background is the default one, which lets whatever lies behind show through.
bool IsTransparentBackground(ColorNumber color);

/// Gives every colour of the table that equals that of the first pixel the colour's background, or white
/// where that is transparent. Only for images of 4 or 8 bits.
void ReplaceImageBackgroundColor(common::Dib& dib, ColorNumber color);

/// Copies the source's area at (0, 0) to (x, y) of the destination, leaving every pixel of `transparent`
/// as the destination had it.
void DrawTransparentBitmap(HDC destination, HDC source, RECT target, COLORREF transparent);

/// Draws the source greyed into `target`: its own size from `sourceX` on, or stretched from `sourceSize`.
/// False, with nothing drawn, when a drawing object could not be made.
bool DrawGreyedImage(HDC destination, HDC source, RECT target, int sourceX, SIZE sourceSize);

/// Copies the whole display (a name beginning "DESKTOP") or the runtime window of that name (up to a
/// '.') into `target` of `destination`, or from its corner at the size of the window or display, scaled to
/// the device. Nothing for a window that is not open.
enum class CaptureSize { Target, Own };
void CaptureWindowImage(std::string_view name, HDC destination, RECT target, CaptureSize sizing);

}  // namespace runtime::display
