/*
 * Joins two optional bounds into one string of twice the stored length, and tells whether a stored
 * bound is open.
 */
#include "editor/properties/field_range.h"

#include "common/padded_text.h"

namespace editor {

bool IsOpenBound(std::string_view stored) {
    return common::Trimmed(stored).empty() || stored.front() == '\0';
}

std::string StoredRange(const std::optional<std::string>& low, const std::optional<std::string>& high,
                        std::size_t length) {
    if (!low && !high) return "";
    std::string range;
    for (const std::optional<std::string>* bound : {&low, &high}) {
        std::string each = bound->value_or(std::string(length, '\0'));
        // With length 4, "12" becomes "12" and two blanks; a longer bound is cut.
        each.resize(length, ' ');
        range += each;
    }
    return range;
}

}  // namespace editor
