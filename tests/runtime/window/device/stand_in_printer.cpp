#include "tests/runtime/window/device/stand_in_printer.h"

#include <windows.h>

#include <algorithm>
#include <utility>
#include <variant>

#include "common/bitmap_file.h"
#include "runtime/core/seams/printer_services.h"

namespace {

std::vector<std::string> calls;

void Note(const std::string& what, runtime::printer::DeviceArea area) {
    calls.push_back(what + " at " + std::to_string(area.left) + "," + std::to_string(area.top));
}

std::string ReadAndClose(int file) {
    std::string contents(100, '\0');
    contents.resize(::_lread(file, contents.data(), contents.size()));
    ::_lclose(file);
    return contents;
}

/// As the printer would, so that the page shows where the image went.
std::string DrawAndClose(runtime::printer::DeviceContext context, runtime::printer::DeviceArea area,
                         int file) {
    common::ByteBuffer contents(::_llseek(file, 0, FILE_END));
    ::_llseek(file, 0, FILE_BEGIN);
    contents.resize(::_lread(file, contents.data(), contents.size()));
    ::_lclose(file);
    const common::DibOrFault read = common::ParseBitmapFile(contents);
    if (const auto* dib = std::get_if<common::Dib>(&read)) {
        const common::ByteBuffer info = dib->info();
        ::StretchDIBits(static_cast<HDC>(context), area.left, area.top, area.width, area.height, 0, 0,
                        dib->width(), dib->height(), dib->pixels.data(),
                        reinterpret_cast<const BITMAPINFO*>(info.data()), DIB_RGB_COLORS, SRCCOPY);
    }
    const std::string start(contents.begin(), contents.begin() + std::min<std::size_t>(contents.size(), 2));
    return start + " of " + std::to_string(area.width) + "x" + std::to_string(area.height);
}

}  // namespace

std::vector<std::string> support::TakePrinterCalls() {
    return std::exchange(calls, {});
}

namespace runtime::printer {

void vmt_PreviewFindField(Field, std::string_view) {}
void vmt_PreviewFindStatic(StaticItem, std::string_view) {}
void vmt_PreviewMarkFound() {}

void vmt_xlog(std::string_view line) {
    calls.emplace_back(line);
}

DeviceContext vmt_GetHdc() {
    return nullptr;
}

void vmt_DoCheckBox(DeviceContext, DeviceArea area, bool checked) {
    Note(checked ? "checked box" : "empty box", area);
}

void vmt_DoBitmap(DeviceContext context, DeviceArea area, int file) {
    Note(DrawAndClose(context, area, file), area);
}

void vmt_DoRadioButton(DeviceContext, DeviceArea area, int file, bool) {
    Note(ReadAndClose(file), area);
}

void ReleasePrinterServices() {}

}  // namespace runtime::printer
