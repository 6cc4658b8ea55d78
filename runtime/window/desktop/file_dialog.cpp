// The system's dialog for choosing a file, on a name area of the program's.
#include <windows.h>

#include <commdlg.h>

#include <algorithm>

#include "runtime/core/base/options.h"
#include "runtime/core/seams/display/desktop.h"
#include "runtime/window/frames/host_window.h"

namespace runtime::display {
namespace {

using namespace std::string_literals;

std::string TitleOf(FileDialogOptions options, std::string_view secondHalf) {
    switch (FileDialogTitle{options.title}) {
        case FileDialogTitle::New: return "New";
        case FileDialogTitle::SaveAs: return "Save As";
        case FileDialogTitle::InNameArea: return std::string(common::Trimmed(secondHalf));
        default: return "";
    }
}

/// Pairs of a description and a pattern, each ended by a zero byte, and an empty pair at the end.
std::string FilterFor(std::string_view pattern) {
    std::string filter;
    if (!pattern.empty())
        filter += "Select files ("s.append(pattern) + ")" + '\0' + std::string(pattern) + '\0';
    return filter + "All files (*.*)"s + '\0' + "*.*" + '\0' + '\0';
}

std::string ShortPathOf(const std::string& path) {
    std::string shortPath(MAX_PATH, '\0');
    const DWORD length = ::GetShortPathNameA(path.c_str(), shortPath.data(), shortPath.size());
    if (length == 0 || length >= shortPath.size()) return path;
    shortPath.resize(length);
    return shortPath;
}

}  // namespace

Result SelectFilesDialog(FileDialogOptions options, common::Bytes nameArea) {
    if (IsOptionOn("?CDB")) return Result::Failed;

    // The title is taken before the dialog can write over it.
    const bool titleInArea = FileDialogTitle{options.title} == FileDialogTitle::InNameArea;
    const std::string_view area = common::AsText(nameArea);
    const std::size_t nameLength = titleInArea ? area.size() / 2 : area.size();
    const std::string title = TitleOf(options, area.substr(nameLength));
    const std::string given(common::Trimmed(area.substr(0, nameLength)));
    const bool hasInitialName = options.has(FileDialogFlag::InitialName);
    const std::string filter = FilterFor(hasInitialName ? "" : given);

    // The system's answer may fill the whole area, a second half with the title included.
    std::string file(std::max<std::size_t>(area.size(), 1), '\0');
    if (hasInitialName) std::copy_n(given.begin(), std::min(given.size(), file.size() - 1), file.begin());

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetOwnForegroundWindow();
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = file.size();
    dialog.lpstrTitle = title.empty() ? nullptr : title.c_str();
    dialog.Flags = options.has(FileDialogFlag::KeepDirectory) ? OFN_NOCHANGEDIR : 0;

    if (!::GetOpenFileNameA(&dialog)) {
        std::ranges::fill(nameArea, 0);
        return Result::Ok;
    }
    const std::string path(common::UpToNul(file));
    common::CopyPadded(common::AsChars(nameArea),
                       options.has(FileDialogFlag::ShortPath) ? ShortPathOf(path) : path);
    return Result::Ok;
}

}  // namespace runtime::display
