// The form printer's drawing entries, found by name in its library, each at its first use.
#include <windows.h>

#include <array>
#include <string>

#include "common/handles.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/printer_services.h"

namespace runtime::printer {
namespace {

enum class Entry { DoBitmap, DoCheckBox, DoRadioButton, GetHdc, Log, Count };

constexpr std::array<const char*, static_cast<std::size_t>(Entry::Count)> kEntryNames{
    "_vmt_DoBitmap", "_vmt_DoCheckBox", "_vmt_DoRadioButton", "_vmt_GetHdc", "_vmt_xlog"};

/// The library's rectangles are four 32-bit numbers.
struct EntryRect {
    std::int32_t left, top, third, fourth;
};

using DoBitmapEntry = int(std::int32_t kind, std::int32_t file, std::uint32_t context, EntryRect* rect);
using DoCheckBoxEntry = int(const EntryRect* rect, std::uint32_t context, std::int32_t checked);
using DoRadioButtonEntry = int(const EntryRect* rect, std::uint32_t context, std::int32_t file,
                               std::int32_t checked, std::int32_t log);
using GetHdcEntry = int(std::uint32_t* out);
using LogEntry = int(const char* text, std::int32_t banner);

/// Stretches the bitmap over the rectangle.
constexpr std::int32_t kStretched = 'y';
/// The first letter of a prefix of the form edition, whose printer library is another one.
constexpr char kFormEditionLetter = 'V';

struct LibraryState {
    std::string fileName = "vmt.dll";
    common::Library library;
    std::array<FARPROC, kEntryNames.size()> entries{};
};
LibraryState state;

bool LoadPrintLibrary() {
    if (state.library) return true;
    const std::string prefix = GetRuntimePrefix();
    // The name keeps that letter for the rest of the process, even when the load fails.
    if (!prefix.empty() && prefix.front() == kFormEditionLetter) state.fileName[2] = 'e';
    state.library = common::Library(::LoadLibraryA(state.fileName.c_str()));
    return static_cast<bool>(state.library);
}

/// Null when the library or the entry is missing; a missing one is looked for again next time.
template <typename Function>
Function* Bound(Entry entry) {
    if (!LoadPrintLibrary()) return nullptr;
    FARPROC& address = state.entries[static_cast<std::size_t>(entry)];
    if (!address)
        address = ::GetProcAddress(state.library.get(), kEntryNames[static_cast<std::size_t>(entry)]);
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(address));
}

std::uint32_t HandleOf(DeviceContext context) {
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(context));
}

EntryRect CornersOf(DeviceArea area) {
    return {area.left, area.top, area.left + area.width, area.top + area.height};
}

}  // namespace

void vmt_PreviewFindField(Field, std::string_view) {}
void vmt_PreviewFindStatic(StaticItem, std::string_view) {}
void vmt_PreviewMarkFound() {}

void vmt_xlog(std::string_view line) {
    if (auto* const log = Bound<LogEntry>(Entry::Log)) log(std::string(line).c_str(), 0);
}

DeviceContext vmt_GetHdc() {
    std::uint32_t context = 0;
    auto* const getHdc = Bound<GetHdcEntry>(Entry::GetHdc);
    if (!getHdc || getHdc(&context) == 0) return nullptr;
    return reinterpret_cast<DeviceContext>(static_cast<std::uintptr_t>(context));
}

void vmt_DoCheckBox(DeviceContext context, DeviceArea area, bool checked) {
    const EntryRect rect = CornersOf(area);
    if (auto* const doCheckBox = Bound<DoCheckBoxEntry>(Entry::DoCheckBox))
        doCheckBox(&rect, HandleOf(context), checked);
}

void vmt_DoBitmap(DeviceContext context, DeviceArea area, int file) {
    EntryRect rect{area.left, area.top, area.width, area.height};
    auto* const doBitmap = Bound<DoBitmapEntry>(Entry::DoBitmap);
    if (!doBitmap) {
        ::_lclose(file);
        return;
    }
    doBitmap(kStretched, file, HandleOf(context), &rect);
}

void vmt_DoRadioButton(DeviceContext context, DeviceArea area, int file, bool checked) {
    const EntryRect rect = CornersOf(area);
    auto* const doRadioButton = Bound<DoRadioButtonEntry>(Entry::DoRadioButton);
    if (!doRadioButton) {
        ::_lclose(file);
        return;
    }
    doRadioButton(&rect, HandleOf(context), file, checked, 0);
}

void ReleasePrinterServices() {
    state.library.reset();
    state.entries = {};
}

}  // namespace runtime::printer
