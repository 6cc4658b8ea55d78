#include "screenadapter/adapter_options.h"

#include <optional>
#include <string>

#include "runtime/core/base/options.h"

namespace screenadapter {
namespace {

/// The letters of option "?QSA" that turn a switch on and leave it off.
constexpr char kOn = 'y';
constexpr char kOff = 'n';

struct OptionState {
    std::optional<std::string> letters;
    std::optional<bool> duplicates;
} state;

}  // namespace

bool IsOn(Switch which) {
    if (!state.letters) {
        std::string letters(kSwitchCount, kOff);
        const std::string given = runtime::GetOption("?QSA").value_or("");
        letters.replace(0, std::min(given.size(), letters.size()), given, 0, kSwitchCount);
        state.letters = letters;
    }
    return (*state.letters)[static_cast<std::size_t>(which)] == kOn;
}

bool OpensDuplicateWindows() {
    if (!state.duplicates) state.duplicates = runtime::IsOptionOn("?DUP");
    return *state.duplicates;
}

}  // namespace screenadapter
