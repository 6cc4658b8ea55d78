// Memory that processes share under a name.
#pragma once

#include <windows.h>

#include <cstdint>

namespace winutil {

enum class MappingResult : std::int32_t { Done = 0, NoMapping = -4, NoView = -9 };

extern "C" {

/// These two give the address of the whole memory and its handle; on failure both are null.
MappingResult WINAPI zlCreateFileMapping(const char* name, DWORD size, void** view, HANDLE* mapping);
MappingResult WINAPI zlOpenFileMapping(const char* name, void** view, HANDLE* mapping);

/// When `view` is not one, the mapping stays open.
MappingResult WINAPI zlCloseFileMapping(void* view, HANDLE mapping);
}

}  // namespace winutil
