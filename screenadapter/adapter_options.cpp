#include "screenadapter/adapter_options.h"

#include <optional>
#include <string>

#include "runtime/core/base/options.h"

namespace screenadapter {
namespace {

struct OptionState {
    std::optional<std::string> letters;
    std::optional<bool> duplicates;
} state;

}  // namespace

bool IsOn(Switch which) {
    if (!state.letters) {
        std::string letters(kSwitchCount, 'n');
        const std::string given = runtime::GetOption("?QSA").value_or("");
        letters.replace(0, std::min(given.size(), letters.size()), given, 0, kSwitchCount);
        state.letters = letters;
    }
    return (*state.letters)[static_cast<std::size_t>(which)] == 'y';
}

bool OpensDuplicateWindows() {
    if (!state.duplicates) state.duplicates = runtime::IsOptionOn("?DUP");
    return *state.duplicates;
}

}  // namespace screenadapter
