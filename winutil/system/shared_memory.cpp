#include "winutil/system/shared_memory.h"

#include "common/handles.h"
#include "winutil/base/arguments.h"

namespace winutil {
namespace {

MappingResult MapWhole(HANDLE opened, void** view, HANDLE* mapping) {
    common::KernelHandle owned(opened);
    Put(view, nullptr);
    Put(mapping, nullptr);
    if (!owned || mapping == nullptr) return MappingResult::NoMapping;
    if (view == nullptr) return MappingResult::NoView;
    *view = ::MapViewOfFile(owned.get(), FILE_MAP_ALL_ACCESS, 0, 0, 0);
    if (*view == nullptr) return MappingResult::NoView;
    *mapping = owned.detach();
    return MappingResult::Done;
}

}  // namespace

MappingResult WINAPI zlCreateFileMapping(const char* name, DWORD size, void** view, HANDLE* mapping) {
    return MapWhole(::CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name), view,
                    mapping);
}

MappingResult WINAPI zlOpenFileMapping(const char* name, void** view, HANDLE* mapping) {
    return MapWhole(::OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, OrEmpty(name)), view, mapping);
}

MappingResult WINAPI zlCloseFileMapping(void* view, HANDLE mapping) {
    if (!::UnmapViewOfFile(view)) return MappingResult::NoView;
    ::CloseHandle(mapping);
    return MappingResult::Done;
}

}  // namespace winutil
