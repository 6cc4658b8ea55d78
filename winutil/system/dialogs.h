// The system's dialogs for files, colours and fonts, owned by the active window. Each answers 1
// when the user chose, and 0, changing none of the caller's choices, when the user cancelled.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>

namespace winutil {

enum class FileDialogMode : char { Open = 'o', Save = 's', Create = 'c' };

#pragma pack(push, 1)
struct OfnBlock {
    std::int32_t result;
    FileDialogMode mode;
    std::array<char, 40> title;  // When empty, it is filled in to suit the mode.
    std::array<char, 256> initialDirectory;
    std::array<char, 256> filter;
    std::array<char, 4> defaultExtension;
    std::array<char, 256> file;
    std::array<char, 256> fileTitle;
};
#pragma pack(pop)
static_assert(sizeof(OfnBlock) == 1073);

extern "C" {

BOOL WINAPI ofnGetFileName(OfnBlock* block);

/// `flags` are the dialog's own (CC_...).
BOOL WINAPI zlChooseColor(COLORREF* color, DWORD flags);

/// `faceName` has room for 31 characters and the terminator.
BOOL WINAPI zlChooseFont(char* faceName, std::int32_t* pointSize, std::int32_t* weight, BYTE* italic,
                         BYTE* underline, BYTE* strikeOut);
}

}  // namespace winutil
