// Registry values for callers. The entries without "Ex" work under the current user's root.
#pragma once

#include <windows.h>

#include <cstdint>

namespace winutil {

/// Any other number also means the current user.
enum class RegistryRoot : std::int32_t { Classes = 0, CurrentUser = 1, LocalMachine = 2, Users = 3 };

enum class RegistryResult : std::int32_t {
    Done = 0,
    KeyFailed = 10,
    ValueFailed = 11,
    OtherType = 12,  ///< The value was read, but is neither a text nor a 32-bit number.
};

extern "C" {

RegistryResult WINAPI GetRegistryValue(const char* path, const char* name, void* buffer, DWORD size,
                                       DWORD* type);
RegistryResult WINAPI GetRegistryValueEx(RegistryRoot root, const char* path, const char* name, void* buffer,
                                         DWORD size, DWORD* type);

/// Reads a value of any type. `size` gives the room in the buffer, and receives the value's size.
RegistryResult WINAPI GetRegistryBinValue(const char* path, const char* name, void* buffer, DWORD* size,
                                          DWORD* type);

/// These make the key when it is missing.
RegistryResult WINAPI SetRegistryValue(const char* path, const char* name, const void* data, DWORD size,
                                       DWORD type);
RegistryResult WINAPI SetRegistryValueEx(RegistryRoot root, const char* path, const char* name,
                                         const void* data, DWORD size, DWORD type);
RegistryResult WINAPI SetRegistryBinValue(const char* path, const char* name, const void* data, DWORD size,
                                          DWORD ignored);

RegistryResult WINAPI DeleteRegistryValue(const char* path, const char* name);
RegistryResult WINAPI DeleteRegistryValueEx(RegistryRoot root, const char* path, const char* name);
RegistryResult WINAPI DeleteRegistryKey(const char* path);
RegistryResult WINAPI DeleteRegistryKeyEx(RegistryRoot root, const char* path);
}

}  // namespace winutil
