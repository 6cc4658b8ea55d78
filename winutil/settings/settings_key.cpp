#include "winutil/settings/settings_key.h"

#include <array>

#include "winutil/base/arguments.h"

namespace winutil {

SettingsKey SettingsKey::open(HKEY root, const char* path, REGSAM access) {
    HKEY key = nullptr;
    const LONG error = ::RegOpenKeyExA(root, OrEmpty(path), 0, access, &key);
    return {key, error};
}

SettingsKey SettingsKey::create(HKEY root, const char* path) {
    HKEY key = nullptr;
    const LONG error = ::RegCreateKeyExA(root, OrEmpty(path), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                                         nullptr, &key, nullptr);
    return {key, error};
}

std::optional<std::string> SettingsKey::readPath(const char* name) const {
    std::array<char, MAX_PATH + 1> text{};
    DWORD size = MAX_PATH;
    const LONG status =
        ::RegQueryValueExA(get(), name, nullptr, nullptr, common::BytesOf(text).data(), &size);
    if (status != ERROR_SUCCESS) return std::nullopt;
    return text.data();
}

bool SettingsKey::write(const char* name, common::ConstBytes data, DWORD type) const {
    return ::RegSetValueExA(get(), name, 0, type, data.data(), data.size()) == ERROR_SUCCESS;
}

bool SettingsKey::writeNumber(const char* name, DWORD number) const {
    return write(name, common::BytesOf(number), REG_DWORD);
}

bool SettingsKey::remove(const char* name) const {
    return ::RegDeleteValueA(get(), name) == ERROR_SUCCESS;
}

}  // namespace winutil
