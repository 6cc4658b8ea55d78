// A full disk for the editor's saves: the library's writes of data holding a chosen text fail.
#pragma once

#include <windows.h>

#include <string_view>

namespace editor {

/// Writes of data that holds this text are refused, as a full disk refuses them; empty for none.
inline std::string_view refusedText;

/// Stands for the system's WriteFile in the library's imports (`support::ImportPatch`).
inline BOOL WINAPI RefuseWritesHolding(HANDLE file, LPCVOID data, DWORD length, LPDWORD written,
                                       LPOVERLAPPED overlap) {
    const std::string_view bytes(static_cast<const char*>(data), length);
    if (refusedText.empty() || bytes.find(refusedText) == std::string_view::npos)
        return ::WriteFile(file, data, length, written, overlap);
    if (written != nullptr) *written = 0;
    ::SetLastError(ERROR_DISK_FULL);
    return FALSE;
}

}  // namespace editor
