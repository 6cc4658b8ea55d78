/*
 * Builds names from a stem and a three-digit number, and searches for a free one in a circle that
 * starts after the current name's number.
 */
#include "editor/commands/member_numbers.h"

#include <algorithm>
#include <string>

#include "runtime/core/base/number_text.h"
#include "runtime/core/store/panel_files.h"

namespace editor {
namespace {

constexpr int kLastNumber = 999;

}  // namespace

Name NumberedName(std::string_view stem, int number) {
    // The remainder keeps at most three digits, so the padding count below cannot go negative: 7
    // gives "007".
    std::string digits = std::to_string(number % (kLastNumber + 1));
    digits.insert(0, 3 - digits.size(), '0');
    return Name(std::string(stem) + digits);
}

std::optional<Name> FreeNumberedName(std::string_view stem, const Name& current,
                                     const std::function<bool(const Name&)>& taken) {
    const std::string_view digits = current.whole().substr(std::min(stem.size(), current.whole().size()));
    const int after = std::clamp(int{runtime::ParseNumber(digits)}, 0, kLastNumber);
    for (int step = 1; step <= kLastNumber; ++step) {
        // Stays within 1 to 999: after 998 come 999, then 1. The current number itself is tried
        // last.
        const int number = (after + step - 1) % kLastNumber + 1;
        const Name name = NumberedName(stem, number);
        if (!taken(name)) return name;
    }
    return std::nullopt;
}

std::optional<Name> FreeMemberName(std::string_view stem, const Name& current) {
    // Without a current file no name counts as taken, so the first one tried is answered.
    runtime::PanelFile* const file = runtime::CurrentPanelFile();
    return FreeNumberedName(stem, current,
                            [file](const Name& name) { return file != nullptr && file->has(name); });
}

}  // namespace editor
