/*
 * Loads a library in at most two tries, the second with the path that LocateFile gives.
 */
#include "runtime/window/base/optional_library.h"

#include "runtime/core/base/file_layer.h"
#include "runtime/core/seams/editor_hooks.h"

namespace runtime::display {

common::Library LoadOptionalLibrary(const std::string& name) {
    common::Library library(::LoadLibraryA(name.c_str()));
    // An editor build stops after the first try, even with an empty result.
    if (library || hooks::IsEditorBuild()) return library;
    const std::optional<std::string> path = LocateFile(name);
    return path ? common::Library(::LoadLibraryA(path->c_str())) : common::Library();
}

}  // namespace runtime::display
