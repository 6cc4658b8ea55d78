// The device that a panel is being painted onto in place of its window: a printer's page, or a preview.
#pragma once

#include <windows.h>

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

/// From pixels of the screen to those of the device. Without a device they change nothing.
int ScaleToDeviceX(int pixels);
int ScaleToDeviceY(int pixels);

}  // namespace runtime::display
