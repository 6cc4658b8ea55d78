#include "winutil/system/dialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <span>
#include <string>

#include "common/gdi_handles.h"
#include "winutil/base/arguments.h"
#include "winutil/files/file_system.h"

namespace winutil {
namespace {

struct FileDialogKind {
    FileDialogMode mode;
    const char* title;
    DWORD flags;
};

constexpr FileDialogKind kFileDialogs[] = {
    {FileDialogMode::Open, "Open", OFN_FILEMUSTEXIST},
    {FileDialogMode::Save, "Save As", OFN_OVERWRITEPROMPT},
    {FileDialogMode::Create, "Create As", OFN_OVERWRITEPROMPT},
};

/// The whole field, with a terminator behind it whether or not the caller left room for one.
std::string Terminated(std::span<const char> field) {
    return std::string(field.begin(), field.end()) + '\0';
}

bool RunFileDialog(OfnBlock& block, const FileDialogKind& kind) {
    if (block.title.front() == '\0') PutText(block.title.data(), kind.title);
    block.file.back() = '\0';
    const std::string title = Terminated(block.title);
    const std::string filter = Terminated(block.filter);
    const std::string extension = Terminated(block.defaultExtension);
    const std::string directory =
        block.initialDirectory.front() != '\0' ? Terminated(block.initialDirectory) : CurrentDirectory();

    OPENFILENAMEA request{
        .lStructSize = sizeof request,
        .hwndOwner = ::GetActiveWindow(),
        .lpstrFilter = filter.c_str(),
        .lpstrFile = block.file.data(),
        .nMaxFile = block.file.size(),
        .lpstrFileTitle = block.fileTitle.data(),
        .nMaxFileTitle = block.fileTitle.size(),
        .lpstrInitialDir = directory.c_str(),
        .lpstrTitle = title.c_str(),
        .Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | kind.flags,
        .lpstrDefExt = extension.c_str(),
    };
    return kind.mode == FileDialogMode::Open ? ::GetOpenFileNameA(&request) : ::GetSaveFileNameA(&request);
}

LONG FontHeightFor(int pointSize) {
    constexpr int kPointsPerInch = 72;
    return -(pointSize * ::GetDeviceCaps(common::BorrowDC(nullptr).get(), LOGPIXELSY) / kPointsPerInch);
}

}  // namespace

BOOL WINAPI ofnGetFileName(OfnBlock* block) {
    if (block == nullptr) return FALSE;
    const FileDialogKind* kind = std::ranges::find(kFileDialogs, block->mode, &FileDialogKind::mode);
    block->result = kind != std::end(kFileDialogs) && RunFileDialog(*block, *kind);
    return block->result;
}

BOOL WINAPI zlChooseColor(COLORREF* color, DWORD flags) {
    std::array<COLORREF, 16> customColors{};
    CHOOSECOLORA request{
        .lStructSize = sizeof request,
        .hwndOwner = ::GetActiveWindow(),
        .rgbResult = OrZero(color),
        .lpCustColors = customColors.data(),
        .Flags = flags,
    };
    if (!::ChooseColorA(&request)) return FALSE;
    Put(color, request.rgbResult);
    return TRUE;
}

BOOL WINAPI zlChooseFont(char* faceName, std::int32_t* pointSize, std::int32_t* weight, BYTE* italic,
                         BYTE* underline, BYTE* strikeOut) {
    LOGFONTA font{
        .lfHeight = FontHeightFor(OrZero(pointSize)),
        .lfWeight = OrZero(weight),
        .lfItalic = OrZero(italic),
        .lfUnderline = OrZero(underline),
        .lfStrikeOut = OrZero(strikeOut),
    };
    ::lstrcpynA(font.lfFaceName, OrEmpty(faceName), LF_FACESIZE);
    CHOOSEFONTA request{
        .lStructSize = sizeof request,
        .hwndOwner = ::GetActiveWindow(),
        .lpLogFont = &font,
        .Flags = CF_SCREENFONTS | CF_EFFECTS | CF_NOSCRIPTSEL | CF_INITTOLOGFONTSTRUCT,
    };
    if (!::ChooseFontA(&request)) return FALSE;

    constexpr int kTenthsPerPoint = 10;
    PutText(faceName, font.lfFaceName);
    Put(pointSize, request.iPointSize / kTenthsPerPoint);
    Put(weight, font.lfWeight);
    Put(italic, font.lfItalic);
    Put(underline, font.lfUnderline);
    Put(strikeOut, font.lfStrikeOut);
    return TRUE;
}

}  // namespace winutil
