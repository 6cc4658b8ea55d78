#include "runtime/window/device/device.h"

#include "runtime/core/base/number_text.h"
#include "runtime/core/seams/display/drawing.h"

namespace runtime::display {
namespace {

constexpr int kScreenPixelsPerInch = 96;

struct {
    const PaintedDevice* device = nullptr;
} state;

}  // namespace

PaintedDevice::PaintedDevice(HDC context, HDC fontReference)
    : context_(context),
      fontReference_(fontReference),
      pixelsPerInch_{::GetDeviceCaps(context, LOGPIXELSX), ::GetDeviceCaps(context, LOGPIXELSY)},
      savedState_(::SaveDC(context)) {
    state.device = this;
}

PaintedDevice::~PaintedDevice() {
    state.device = nullptr;
    ::RestoreDC(context_, savedState_);
}

const PaintedDevice* PaintedDevice::current() {
    return state.device;
}

ScreenPaintingInterlude::ScreenPaintingInterlude() : device_(state.device) {
    state.device = nullptr;
}

ScreenPaintingInterlude::~ScreenPaintingInterlude() {
    state.device = device_;
}

bool IsPaintingOnDevice() {
    return state.device != nullptr;
}

int ScaleToDeviceX(int pixels) {
    return state.device ? ScaleNumber(pixels, state.device->pixelsPerInch().cx, kScreenPixelsPerInch)
                        : pixels;
}

int ScaleToDeviceY(int pixels) {
    return state.device ? ScaleNumber(pixels, state.device->pixelsPerInch().cy, kScreenPixelsPerInch)
                        : pixels;
}

}  // namespace runtime::display
