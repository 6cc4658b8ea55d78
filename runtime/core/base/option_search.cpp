#include "runtime/core/base/option_search.h"

namespace runtime {
namespace {

constexpr std::size_t kLongestValue = 255;

}  // namespace

void OptionSearch::feed(std::string_view text) {
    for (const char character : text) {
        if (done_) return;
        if (matched_ < key_.size()) {
            // The character that breaks a match does not begin the next: PPLDDBG does not hold PLDDBG.
            matched_ = character == key_[matched_] ? matched_ + 1 : 0;
        } else if (static_cast<std::uint8_t>(character) <= terminator_ || value_.size() == kLongestValue) {
            done_ = true;
        } else if (character != '=' || !value_.empty()) {
            value_ += character;
        }
    }
}

std::optional<std::string> OptionSearch::value() const {
    return matched_ == key_.size() ? std::optional(value_) : std::nullopt;
}

}  // namespace runtime
