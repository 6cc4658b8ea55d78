// From colour numbers to the system's colours, brushes and pens. Those are made once for each distinct
// colour and kept, in 50 slots, until the session ends; any further colour looks like the first.
#pragma once

#include <windows.h>

#include "runtime/core/records/letters.h"

namespace runtime::display {

enum class ColorPart { Foreground, Background };

/// The built-in colours that frames are drawn in, besides the black of `kWindowColor`.
inline constexpr ColorNumber kWhiteOnGreyColor = 5;
inline constexpr ColorNumber kButtonColor = 8;
inline constexpr ColorNumber kButtonEdgeColor = 9;

/// The side of the dotted pattern that is the background of `kWindowColor`, in pixels.
inline constexpr int kPatternSize = 8;

/// An undefined colour is colour 1. The first use of a program's colour reads the colour list, which moves
/// the fonts' records and the windows' menus.
COLORREF GetColorValue(ColorNumber number, ColorPart part);
HBRUSH GetColorBrush(ColorNumber number, ColorPart part);

/// One pixel of the screen wide, also on a device.
HPEN GetColorPen(ColorNumber number, ColorPart part);

/// The brush of a background that is not painted.
HBRUSH GetHollowBrush();

/// `number` itself; for `kWindowColor` that of the current window.
ColorNumber ResolveWindowColor(ColorNumber number);

/// Deletes the pens that were made for a device.
void ReleaseDevicePens();

/// Frees every slot and forgets the colour list.
void FreeColorSlots();

}  // namespace runtime::display
