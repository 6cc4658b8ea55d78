#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

/// Finds a key's value in text that arrives in pieces.
///
/// Existing options files depend on how loosely this matches: the key may stand anywhere, even inside
/// another word; the "=" is optional; and the first occurrence decides even if it has no value.
class OptionSearch {
public:
    /// The value ends at the first byte that is not above `terminator`, or after 255 characters.
    OptionSearch(std::string key, std::uint8_t terminator) : key_(std::move(key)), terminator_(terminator) {}

    void feed(std::string_view text);

    /// Whether further text could change nothing.
    bool isDone() const { return done_; }

    /// Nothing until the key has been met.
    std::optional<std::string> value() const;

private:
    std::string key_;
    std::uint8_t terminator_;
    std::size_t matched_ = 0;
    std::string value_;
    bool done_ = false;
};

}  // namespace runtime
