#pragma once

#include <optional>
#include <string>

#include "common/handles.h"

namespace winutil {

/// A key of the registry. When it could not be had it is false, and every read and write fails.
class SettingsKey {
public:
    static SettingsKey open(HKEY root, const char* path, REGSAM access = KEY_READ);

    /// Opens the key for writing, making it when it is missing.
    static SettingsKey create(HKEY root, const char* path);

    explicit operator bool() const { return static_cast<bool>(key_); }
    HKEY get() const { return key_.get(); }

    /// The system's code for why the key could not be had.
    LONG error() const { return error_; }

    /// The value, of any type, provided that it has exactly the size of a `T`.
    template <typename T>
    std::optional<T> read(const char* name) const {
        T value{};
        DWORD size = sizeof value;
        const LONG status =
            ::RegQueryValueExA(get(), name, nullptr, nullptr, common::BytesOf(value).data(), &size);
        return status == ERROR_SUCCESS && size == sizeof value ? std::optional(value) : std::nullopt;
    }

    /// A text no longer than a path.
    std::optional<std::string> readPath(const char* name) const;

    [[nodiscard]] bool write(const char* name, common::ConstBytes data, DWORD type = REG_BINARY) const;
    [[nodiscard]] bool writeNumber(const char* name, DWORD number) const;
    [[nodiscard]] bool remove(const char* name) const;

private:
    SettingsKey(HKEY key, LONG error) : key_(error == ERROR_SUCCESS ? key : nullptr), error_(error) {}

    common::RegistryKey key_;
    LONG error_;
};

}  // namespace winutil
