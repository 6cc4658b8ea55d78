// The printer's side of the runtime's printer seam, for the runtime built into this library.
#include <windows.h>

#include "printer/drawing/drawing_entries.h"
#include "printer/job/print_job.h"
#include "printer/settings/step_log.h"
#include "runtime/core/seams/printer_services.h"

namespace runtime::printer {

void vmt_PreviewFindField(Field, std::string_view) {}
void vmt_PreviewFindStatic(StaticItem, std::string_view) {}
void vmt_PreviewMarkFound() {}

void vmt_xlog(std::string_view line) {
    ::printer::Log(line);
}

DeviceContext vmt_GetHdc() {
    return ::printer::PrinterContext();
}

void vmt_DoCheckBox(DeviceContext context, DeviceArea area, bool checked) {
    const RECT rect{area.left, area.top, area.left + area.width, area.top + area.height};
    ::printer::DoCheckBox(rect, static_cast<HDC>(context), checked);
}

void vmt_DoBitmap(DeviceContext context, DeviceArea area, int file) {
    constexpr char kStretched = 'y';
    (void)::printer::DoBitmap(kStretched, file, static_cast<HDC>(context),
                              {area.left, area.top, area.width, area.height});
}

void vmt_DoRadioButton(DeviceContext context, DeviceArea area, int file, bool checked) {
    const RECT rect{area.left, area.top, area.left + area.width, area.top + area.height};
    ::printer::DoRadioButton(rect, static_cast<HDC>(context), file, checked, false);
}

void ReleasePrinterServices() {}

}  // namespace runtime::printer
