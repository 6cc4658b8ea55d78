/*
 * Recognizes lists that the system fills by the keyword at the start of their text, and turns a
 * selected entry into the text for the program. Files and directories are completed with the path
 * in the field's stored value, while fonts and controls are passed on by name alone.
 */
#include "runtime/fields/input/list_sources.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "runtime/core/base/file_layer.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

constexpr std::pair<std::string_view, ListSource> kKeywords[] = {
    {"FILELIST", ListSource::Files},
    {"DIRLIST", ListSource::Directories},
    {"FONTLIST", ListSource::Fonts},
    {"OCXLIST", ListSource::ActiveXControls},
};

// Answers the end of the table when no keyword fits, which callers must test before they use the
// result.
const std::pair<std::string_view, ListSource>* KeywordBeginning(std::string_view items) {
    return std::ranges::find_if(kKeywords, [&](const auto& each) { return items.starts_with(each.first); });
}

constexpr char kSeparator = '\\';
constexpr std::string_view kParent = "..";
constexpr std::size_t kRootLength = std::string_view("C:\\").size();

/// The path that the list was last filled from.
std::string ListedPath(Field field) {
    return std::string(common::Trimmed(FindValueEntry(field).value_or("")));
}

/// Near the root, or where the path is relative, only the system knows the parent.
std::string ParentOf(const std::string& path) {
    // The last character is left out of the search, since a directory ends with a separator.
    // "C:\DATA\SUB\" gives "C:\DATA", but "C:\DATA\" has its separator at index 2 and goes on to
    // the system.
    const std::size_t separator = path.substr(0, path.size() - 1).rfind(kSeparator);
    if (separator != std::string::npos && separator > kRootLength) return path.substr(0, separator);

    // Asking the system means changing the current directory for a moment, so the old one is kept
    // and set again afterwards.
    const std::string before = FileGetDirectory();
    if (!FileSetDirectory(path + std::string(kParent))) return path;
    std::string parent = FileGetDirectory();
    FileSetDirectory(before);
    return parent;
}

std::string ChosenDirectory(const std::string& path, const std::string& name) {
    const bool isDrive = name.ends_with(':');
    // The name is appended as it is, so `path` has to end with a separator: "C:\DATA\" and "SUB"
    // give "C:\DATA\SUB\" in the end. A drive such as "D:" replaces the whole path.
    const std::string chosen = isDrive ? name : name == kParent ? ParentOf(path) : path + name;
    return chosen.ends_with(kSeparator) ? chosen : chosen + kSeparator;
}

std::string ChosenText(Field field, ListSource source, const std::string& name) {
    const std::string path = ListedPath(field);
    switch (source) {
        // Whatever follows the last separator gives way to the name: "C:\DATA\*.TXT" and "A.TXT"
        // give "C:\DATA\A.TXT". Without a separator, rfind's npos plus 1 wraps to 0, and only the
        // name is left.
        case ListSource::Files: return path.substr(0, path.rfind(kSeparator) + 1) + name;
        case ListSource::Directories: return ChosenDirectory(path, name);
        default: return name;
    }
}

}  // namespace

ListSource ListSourceKind(std::string_view items) {
    const auto* const found = KeywordBeginning(items);
    return found != std::end(kKeywords) ? found->second : ListSource::Items;
}

std::string_view ListSourceWord(std::string_view items) {
    const auto* const found = KeywordBeginning(items);
    return found != std::end(kKeywords) ? found->first : std::string_view();
}

void StoreListSourceSelection(Field field, ListSource source) {
    const std::string name(common::Trimmed(display::GetListSelection(field)));
    if (name.empty()) return;
    const std::string text = ChosenText(field, source, name);
    WriteProgramText(ProgramValueOf(field), text);
}

}  // namespace runtime
