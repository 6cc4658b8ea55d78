// Bitmaps from resources and files. Each is drawn at its own size, at the top left of the context.
#pragma once

#include <windows.h>

#include "common/bitmap_file.h"

namespace winutil {

#pragma pack(push, 1)
struct BitmapFileRecord {
    HBITMAP bitmap;
    HPALETTE palette;  // Null for a file without a colour table.
    common::BitmapFileHeader fileHeader;
    std::uint16_t untouched;
    common::BitmapInfoHeader infoHeader;
};
#pragma pack(pop)
static_assert(sizeof(BitmapFileRecord) == 64);

extern "C" {

/// Answers 0, after a message, when the module has no such bitmap.
BOOL WINAPI DrawBitmapResource(HWND window, HINSTANCE instance, HDC context, const char* name);

/// Draws the bitmap and deletes it. Answers 0, after a message, when it is not a bitmap.
BOOL WINAPI DrawDisabledBitmap(HWND window, HDC context, HBITMAP bitmap);

/// Answers 0, silently, when the file cannot be read.
BOOL WINAPI DrawBitmapFile(HWND window, void* ignored, HDC context, const char* path);

/// Fills the record, whose two handles the caller must delete. Answers 0, with both null, when the
/// file is missing or damaged.
BOOL WINAPI ReadBitmapFile(HWND window, const char* path, BitmapFileRecord* record);

/// A new bitmap, which the caller owns: the shape of `bitmap` embossed in the colours of a button.
/// Its top-left pixel tells which colour is background. Null on failure.
HBITMAP WINAPI CreateDisabledBitmap(HBITMAP bitmap);
}

}  // namespace winutil
