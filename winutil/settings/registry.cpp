#include "winutil/settings/registry.h"

#include "winutil/base/arguments.h"
#include "winutil/settings/settings_key.h"

namespace winutil {
namespace {

using enum RegistryResult;

HKEY KeyOf(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::Classes: return HKEY_CLASSES_ROOT;
        case RegistryRoot::LocalMachine: return HKEY_LOCAL_MACHINE;
        case RegistryRoot::Users: return HKEY_USERS;
        default: return HKEY_CURRENT_USER;
    }
}

RegistryResult ReadValue(HKEY root, const char* path, const char* name, void* buffer, DWORD* size,
                         DWORD* type) {
    const SettingsKey key = SettingsKey::open(root, path);
    if (!key) return KeyFailed;
    const LONG status = ::RegQueryValueExA(key.get(), name, nullptr, type, static_cast<BYTE*>(buffer), size);
    return status == ERROR_SUCCESS ? Done : ValueFailed;
}

}  // namespace

RegistryResult WINAPI GetRegistryValue(const char* path, const char* name, void* buffer, DWORD size,
                                       DWORD* type) {
    return GetRegistryValueEx(RegistryRoot::CurrentUser, path, name, buffer, size, type);
}

RegistryResult WINAPI GetRegistryValueEx(RegistryRoot root, const char* path, const char* name, void* buffer,
                                         DWORD size, DWORD* type) {
    DWORD found = REG_NONE;
    const RegistryResult result = ReadValue(KeyOf(root), path, name, buffer, &size, &found);
    if (result != Done) return result;
    Put(type, found);
    return found == REG_SZ || found == REG_DWORD ? Done : OtherType;
}

RegistryResult WINAPI GetRegistryBinValue(const char* path, const char* name, void* buffer, DWORD* size,
                                          DWORD* type) {
    return ReadValue(HKEY_CURRENT_USER, path, name, buffer, size, type);
}

RegistryResult WINAPI SetRegistryValue(const char* path, const char* name, const void* data, DWORD size,
                                       DWORD type) {
    return SetRegistryValueEx(RegistryRoot::CurrentUser, path, name, data, size, type);
}

RegistryResult WINAPI SetRegistryValueEx(RegistryRoot root, const char* path, const char* name,
                                         const void* data, DWORD size, DWORD type) {
    const SettingsKey key = SettingsKey::create(KeyOf(root), path);
    if (!key) return KeyFailed;
    if (data == nullptr && size > 0) return ValueFailed;
    return key.write(name, {static_cast<const BYTE*>(data), size}, type) ? Done : ValueFailed;
}

RegistryResult WINAPI SetRegistryBinValue(const char* path, const char* name, const void* data, DWORD size,
                                          DWORD) {
    return SetRegistryValue(path, name, data, size, REG_BINARY);
}

RegistryResult WINAPI DeleteRegistryValue(const char* path, const char* name) {
    return DeleteRegistryValueEx(RegistryRoot::CurrentUser, path, name);
}

RegistryResult WINAPI DeleteRegistryValueEx(RegistryRoot root, const char* path, const char* name) {
    const SettingsKey key = SettingsKey::open(KeyOf(root), path, KEY_SET_VALUE);
    if (!key) return KeyFailed;
    return key.remove(name) ? Done : ValueFailed;
}

RegistryResult WINAPI DeleteRegistryKey(const char* path) {
    return DeleteRegistryKeyEx(RegistryRoot::CurrentUser, path);
}

RegistryResult WINAPI DeleteRegistryKeyEx(RegistryRoot root, const char* path) {
    return ::RegDeleteKeyA(KeyOf(root), OrEmpty(path)) == ERROR_SUCCESS ? Done : KeyFailed;
}

}  // namespace winutil
