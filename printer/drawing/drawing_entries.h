// What the printer draws on any device context: bitmap files, check boxes and radio buttons. The page
// printer, the window layer of the built-in runtime and the editor's library all draw through these.
#pragma once

#include <windows.h>

#include <string>

namespace printer {

enum class DrawResult : int { Drawn = 0, Unreadable = 88 };

/// In device units.
struct DeviceRect {
    int left, top, width, height;
};

/// Kind 'n' draws the bitmap at its natural size, scaled from the screen's resolution to the device's;
/// any other stretches it over the rectangle. `file` is a handle from the system's legacy open call, and is
/// read and closed here; 0 draws the image of the field that the page printer is printing.
DrawResult DoBitmap(char kind, int file, HDC context, DeviceRect rect);

/// A black frame; its diagonals when checked.
void DoCheckBox(const RECT& rect, HDC context, bool checked);

/// Stretched over the rectangle from the open `file`, which is closed; without one, "ron.bmp" or "roff.bmp"
/// of the bitmap folder, as large as a character of the printer's font. Nothing is drawn without a bitmap.
void DoRadioButton(const RECT& rect, HDC context, int file, bool checked, bool log);

/// The image that `DoBitmap` draws for a file of 0: its file name as the field gives it, and where.
void SetCurrentImage(std::string name, DeviceRect rect);
void ForgetCurrentImage();

}  // namespace printer
