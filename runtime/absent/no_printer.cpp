#include <windows.h>

#include "runtime/core/seams/printer_services.h"

namespace runtime::printer {

void vmt_PreviewFindField(Field, std::string_view) {}
void vmt_PreviewFindStatic(StaticItem, std::string_view) {}
void vmt_PreviewMarkFound() {}
void vmt_xlog(std::string_view) {}

DeviceContext vmt_GetHdc() {
    return nullptr;
}

void vmt_DoCheckBox(DeviceContext, DeviceArea, bool) {}

void vmt_DoBitmap(DeviceContext, DeviceArea, int file) {
    ::_lclose(file);
}

void vmt_DoRadioButton(DeviceContext, DeviceArea, int file, bool) {
    ::_lclose(file);
}

void ReleasePrinterServices() {}

}  // namespace runtime::printer
