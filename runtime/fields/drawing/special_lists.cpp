#include "runtime/fields/drawing/special_lists.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/base/file_layer.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

constexpr char kSeparator = '\\';

std::string ProgramTextOf(Field field) {
    const common::Bytes value = ProgramValueOf(field);
    return IsEmptyValue(value) ? "" : std::string(common::Trimmed(OemToAnsiText(common::AsText(value))));
}

std::string WithFinalSeparator(std::string path) {
    if (!path.ends_with(kSeparator)) path += kSeparator;
    return path;
}

std::string_view DirectoryPart(std::string_view path) {
    return path.substr(0, path.rfind(kSeparator) + 1);
}

bool IsPattern(std::string_view path) {
    return path.find_first_of("*?", DirectoryPart(path).size()) != std::string_view::npos;
}

/// Completes or corrects the program's value where that is needed.
std::string PathToList(Field field, ListSource source) {
    std::string path = ProgramTextOf(field);
    if (path.empty() || path.starts_with(' ')) {
        path = WithFinalSeparator(FileGetDirectory());
        WriteProgramText(ProgramValueOf(field), path);
        return path;
    }
    std::ranges::replace(path, '/', kSeparator);
    if (source == ListSource::Files) return IsPattern(path) ? path : std::string(DirectoryPart(path));
    if (path.ends_with(std::string(2, kSeparator))) {
        path.pop_back();
        ProgramValueOf(field)[path.size()] = ' ';
    }
    return WithFinalSeparator(path);
}

/// Choosing a file puts its name in place of the pattern, which must not bring back the other files.
bool IsListed(std::string_view listed, std::string_view path) {
    return listed == path || (IsPattern(listed) && DirectoryPart(listed) == path);
}

void DrawPathList(Field field, ListSource source) {
    const bool hasPath = !ProgramValueOf(field).empty();
    const std::string path = hasPath ? PathToList(field, source) : "";
    const std::optional<std::string> listed = FindValueEntry(field);
    if (listed && field.state().has(FieldState::Displayed) && (!hasPath || IsListed(*listed, path))) return;
    SetValueEntry(field, path);
    display::FillFileListBox(field, path, source == ListSource::Directories);
}

}  // namespace

void DrawSpecialList(Field field, ListSource source) {
    if (source == ListSource::Files || source == ListSource::Directories) return DrawPathList(field, source);
    const std::string name = ProgramTextOf(field);
    if (!name.empty()) display::SelectListString(field, name);
}

}  // namespace runtime
