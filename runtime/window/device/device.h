// The device that a panel is being painted onto in place of its window: a printer's page, or a preview.
#pragma once

#include <windows.h>

#include "runtime/core/records/window.h"

namespace runtime::display {

/// While one lives, all drawing goes to its context, whose settings it puts back in the end.
class PaintedDevice {
public:
    /// Without a reference context, fonts are measured on the screen.
    PaintedDevice(HDC context, HDC fontReference);
    PaintedDevice(const PaintedDevice&) = delete;
    PaintedDevice& operator=(const PaintedDevice&) = delete;
    ~PaintedDevice();

    /// Null while drawing goes to the screen.
    static const PaintedDevice* current();

    HDC context() const { return context_; }
    HDC fontReference() const { return fontReference_; }
    SIZE pixelsPerInch() const { return pixelsPerInch_; }

private:
    HDC context_;
    HDC fontReference_;
    SIZE pixelsPerInch_;
    int savedState_;
};

/// While one lives, drawing goes to the screen again, in the middle of painting onto a device.
class ScreenPaintingInterlude {
public:
    ScreenPaintingInterlude();
    ScreenPaintingInterlude(const ScreenPaintingInterlude&) = delete;
    ScreenPaintingInterlude& operator=(const ScreenPaintingInterlude&) = delete;
    ~ScreenPaintingInterlude();

private:
    const PaintedDevice* device_;
};

/// The window's system window. While its panels are painted onto a device the window has none, so that no
/// control is made for it, but it still shows on the screen.
HWND ScreenHandleOf(Window window);

/// Whether the window's panels are being painted onto a device.
bool IsWindowOnDevice(Window window);

/// From pixels of the screen to those of the device. Without a device they change nothing.
int ScaleToDeviceX(int pixels);
int ScaleToDeviceY(int pixels);

}  // namespace runtime::display
