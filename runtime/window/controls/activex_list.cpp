/*
 * Lists registered controls by walking the subkeys of CLSID under the registry's classes root.
 * DescribeControl decides whether a class belongs in the list and builds its line from values that
 * DefaultValue reads. Each opened key has an owner that closes it, also on the early returns.
 */
#include "runtime/window/controls/activex_list.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/handles.h"
#include "common/padded_text.h"
#include "runtime/window/controls/field_control.h"

namespace runtime::display {
namespace {

// Limits each value read, and with one more for the terminator sizes the buffer for key names.
constexpr std::size_t kLongestText = 200;

common::RegistryKey OpenKey(HKEY parent, const std::string& name) {
    HKEY key = nullptr;
    if (::RegOpenKeyExA(parent, name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    return common::RegistryKey(key);
}

/// The default value of a subkey, at most `kLongestText` characters of it.
std::optional<std::string> DefaultValue(HKEY parent, const std::string& name) {
    const common::RegistryKey key = OpenKey(parent, name);
    if (!key) return std::nullopt;
    LONG size = 0;
    // Without a buffer, this call only asks for the size; the next one fetches the text.
    if (::RegQueryValueA(key.get(), nullptr, nullptr, &size) != ERROR_SUCCESS) return std::nullopt;
    std::string value(std::max<LONG>(size, 1), '\0');
    if (::RegQueryValueA(key.get(), nullptr, value.data(), &size) != ERROR_SUCCESS) return std::nullopt;
    // The size counts the terminator, so the text is first cut at the NUL and then at the limit: a
    // path of 260 characters keeps its first 200.
    value.resize(std::min(common::UpToNul(value).size(), kLongestText));
    return value;
}

std::optional<std::string> DescribeControl(HKEY classes, const std::string& name) {
    const common::RegistryKey entry = OpenKey(classes, name);
    // The subkey "Control" only has to exist; its contents are not read.
    if (!entry || !OpenKey(entry.get(), "Control")) return std::nullopt;
    const std::optional<std::string> program = DefaultValue(entry.get(), "ProgID");
    if (!program) return std::nullopt;
    // A class without a readable server still gets its line, which then ends after the dash. One
    // without a program id has been left out above.
    return *program + " - " + DefaultValue(entry.get(), "InProcServer32").value_or("");
}

}  // namespace

void ListActiveXControls(Field field) {
    const common::RegistryKey classes = OpenKey(HKEY_CLASSES_ROOT, "CLSID");
    if (!classes) return;
    std::string name(kLongestText + 1, '\0');
    // The buffer is used again for each key, so only the text up to the NUL belongs to the present
    // one. The first answer other than success ends the list.
    for (DWORD index = 0; ::RegEnumKeyA(classes.get(), index, name.data(), name.size()) == ERROR_SUCCESS;
         ++index) {
        if (const std::optional<std::string> line =
                DescribeControl(classes.get(), std::string(common::UpToNul(name))))
            SendTextTo(field, LB_ADDSTRING, 0, *line);
    }
}

}  // namespace runtime::display
