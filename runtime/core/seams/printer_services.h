// What the form printer is told while a panel is drawn, so that its preview can find text, and what it draws
// on a device. In a library without the printer these do nothing.
#pragma once

#include <string_view>

#include "runtime/core/records/field.h"
#include "runtime/core/records/static_item.h"

namespace runtime::printer {

/// The text of a field or static, as it has just been drawn.
void vmt_PreviewFindField(Field field, std::string_view text);
void vmt_PreviewFindStatic(StaticItem item, std::string_view text);

/// Called at the end of each paint, to mark the text that was found.
void vmt_PreviewMarkFound();

/// One line for the printer's step log.
void vmt_xlog(std::string_view line);

/// The system's handle of a device context.
using DeviceContext = void*;

/// That of the print job under way, or null.
DeviceContext vmt_GetHdc();

/// In the device's units.
struct DeviceArea {
    int left;
    int top;
    int width;
    int height;
};

void vmt_DoCheckBox(DeviceContext context, DeviceArea area, bool checked);

/// These stretch a bitmap file over the area. `file` is from `OpenLegacyFile`, and they always close it.
void vmt_DoBitmap(DeviceContext context, DeviceArea area, int file);
void vmt_DoRadioButton(DeviceContext context, DeviceArea area, int file, bool checked);

/// When the window layer stops: a library that draws these for the runtime is let go.
void ReleasePrinterServices();

}  // namespace runtime::printer
