#include "tests/runtime/window/device/stand_in_printer.h"

#include <windows.h>

#include <utility>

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

void vmt_DoBitmap(DeviceContext, DeviceArea area, int file) {
    Note(ReadAndClose(file), area);
}

void vmt_DoRadioButton(DeviceContext, DeviceArea area, int file, bool) {
    Note(ReadAndClose(file), area);
}

void ReleasePrinterServices() {}

}  // namespace runtime::printer
