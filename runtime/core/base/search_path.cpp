/*
 * Turns a file name into the full paths to try, reading the directory list afresh at each call.
 * The other two functions build on SearchListFor.
 */
#include "runtime/core/base/search_path.h"

#include <algorithm>

#include "runtime/core/base/options.h"

namespace runtime {

std::optional<std::vector<std::string>> SearchListFor(const std::string& name) {
    if (name.find_first_of("\\:") != std::string::npos) return std::nullopt;
    const std::optional<std::string> list = GetOption("?DIR");
    if (!list) return std::nullopt;

    std::vector<std::string> paths;
    for (std::size_t start = 0; start <= list->size();) {
        const std::size_t end = std::min(list->find(';', start), list->size());
        std::string directory = list->substr(start, end - start);
        if (!directory.ends_with('\\')) directory += '\\';
        paths.push_back(directory + name);
        start = end + 1;
    }
    return paths;
}

std::vector<std::string> PathsToTry(const std::string& name) {
    return SearchListFor(name).value_or(std::vector{name});
}

std::string CreationPath(const std::string& name) {
    return PathsToTry(name).front();
}

}  // namespace runtime
