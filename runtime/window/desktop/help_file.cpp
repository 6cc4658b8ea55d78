#include "runtime/window/desktop/help_file.h"

#include <windows.h>

#include <optional>
#include <string>
#include <utility>

#include "common/padded_text.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/seams/display/help.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/window/base/system_windows.h"

namespace runtime::display {
namespace {

constexpr char kFileMark = '/';
constexpr std::size_t kLongestFileStem = 8;
/// The most of a keyword that counts. In one that names its help file, the marks and the name count too.
constexpr std::size_t kLongestKeyword = 80;
constexpr std::string_view kContents = "HELP_CONTENTS";

enum class HelpFile { Unknown, Found, Missing };

struct {
    /// Of the file that the program's own name leads to. Missing only when it was not there at the first
    /// look; once any help was found it is looked for at every request.
    HelpFile own = HelpFile::Unknown;
    bool suppressed = false;
    int shown = 0;
} state;

/// The whole path, as the file was found; nothing when there is none.
std::optional<std::string> FindHelpFile(const std::string& name) {
    if (::GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) return name;
    return LocateFile(name);
}

bool Show(const std::string& path, std::string_view keyword) {
    const std::string topic(keyword);
    const bool contents = topic.empty() || keyword.starts_with(kContents);
    ::WinHelpA(CurrentWindowHandle(), path.c_str(), contents ? HELP_CONTENTS : HELP_KEY,
               contents ? 0 : reinterpret_cast<ULONG_PTR>(topic.c_str()));
    ++state.shown;
    return true;
}

bool ShowOwnHelp(std::string_view keyword) {
    if (state.suppressed || state.own == HelpFile::Missing) return false;
    const std::optional<std::string> path = FindHelpFile(DerivedFileName("hlp"));
    if (!path) {
        if (state.own == HelpFile::Unknown) state.own = HelpFile::Missing;
        return false;
    }
    state.own = HelpFile::Found;
    return Show(*path, keyword);
}

}  // namespace

bool ShowHelpContents() {
    return ShowOwnHelp("");
}

bool ShowHelpTopic(std::string_view keyword) {
    const std::size_t end = keyword.find(kFileMark, 1);
    if (!keyword.starts_with(kFileMark) || end == std::string_view::npos) {
        return ShowOwnHelp(common::Trimmed(keyword.substr(0, kLongestKeyword)));
    }

    const std::string_view stem = keyword.substr(1, end - 1);
    const std::string name = std::string(stem.substr(0, kLongestFileStem)) + ".hlp";
    const std::optional<std::string> path = FindHelpFile(name);
    if (!path) return false;
    // The program's own file may have come since, or may come later.
    state.own = HelpFile::Found;
    const std::size_t room = kLongestKeyword - std::min(kLongestKeyword, stem.size() + 2);
    return Show(*path, common::Trimmed(keyword.substr(end + 1, room)));
}

void SuppressHelpFile(bool suppressed) {
    state.suppressed = suppressed;
}

void CloseHelpFile() {
    if (std::exchange(state.shown, 0) > 0) ::WinHelpA(nullptr, nullptr, HELP_QUIT, 0);
}

}  // namespace runtime::display
