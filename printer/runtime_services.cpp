// The printer's side of the runtime's printer seam, for the runtime built into this library.
#include <windows.h>

#include "printer/drawing/drawing_entries.h"
#include "printer/job/print_job.h"
#include "printer/preview/preview_find.h"
#include "printer/preview/preview_window.h"
#include "printer/settings/step_log.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/drawing.h"
#include "runtime/core/seams/printer_services.h"

namespace runtime::printer {
namespace {

using ::printer::FoundCell;

/// The mark covers one character of the design's cells.
constexpr int kMarkWidth = kDefaultCellWidth;
constexpr int kMarkHeight = kDefaultCellHeight;

// Rows and columns of an item count from its panel, so the panel's origin is added: row 3 in a
// panel at row 5 is row 8 of the window. The mark is later placed by these window cells.
FoundCell CellOf(Panel panel, int row, int column) {
    return {panel.geometry().row + row, panel.geometry().column + column};
}

}  // namespace

void vmt_PreviewFindField(Field field, std::string_view text) {
    const FieldHead& head = field.layout().head;
    ::printer::NoteFieldText(CellOf(field.panel(), head.row, head.column), text);
}

void vmt_PreviewFindStatic(StaticItem item, std::string_view text) {
    ::printer::NoteStaticText(CellOf(item.panel(), item.layout().row, item.layout().column), text);
}

// Draws only when the search has a hit and the preview's window is current, so other windows, the
// hidden search window among them, get no mark.
void vmt_PreviewMarkFound() {
    if (::printer::CurrentFindState() != ::printer::FindState::Found) return;
    const std::optional<FoundCell> found = ::printer::FoundPosition();
    const Window window = CurrentWindow();
    if (!found || !window || window.definition().name != Name(::printer::kPreviewWindowName)) return;
    // The size is turned from pixels into parts of the window's cell. Where the window's cells are
    // twice as wide as the design's, the mark is half a cell wide.
    display::InvertCellRectangle({.row = found->row,
                                  .column = found->column,
                                  .width = kMarkWidth * kTenths / window.cellWidth(),
                                  .height = kMarkHeight * kTenths / window.cellHeight()});
}

void vmt_xlog(std::string_view line) {
    ::printer::Log(line);
}

DeviceContext vmt_GetHdc() {
    return ::printer::PrinterContext();
}

void vmt_DoCheckBox(DeviceContext context, DeviceArea area, bool checked) {
    // `RECT` takes edges, not sizes: left 10 and width 8 give right 18.
    const RECT rect{area.left, area.top, area.left + area.width, area.top + area.height};
    ::printer::DoCheckBox(rect, static_cast<HDC>(context), checked);
}

// The area goes on as position and size, without being turned into edges as for the two buttons.
// The result is dropped, so the runtime does not learn of a failure.
void vmt_DoBitmap(DeviceContext context, DeviceArea area, int file) {
    constexpr char kStretched = 'y';
    (void)::printer::DoBitmap(kStretched, file, static_cast<HDC>(context),
                              {area.left, area.top, area.width, area.height});
}

void vmt_DoRadioButton(DeviceContext context, DeviceArea area, int file, bool checked) {
    const RECT rect{area.left, area.top, area.left + area.width, area.top + area.height};
    ::printer::DoRadioButton(rect, static_cast<HDC>(context), file, checked, false);
}

// Empty because the functions here keep nothing of their own between calls.
void ReleasePrinterServices() {}

}  // namespace runtime::printer
