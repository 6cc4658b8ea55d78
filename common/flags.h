#pragma once

#include <initializer_list>
#include <type_traits>

namespace common {

/// A set of the bits that an enumeration names, as wide as the enumeration. Fit for use in records.
template <typename Flag>
class Flags {
public:
    using Bits = std::underlying_type_t<Flag>;

    Flags() = default;
    constexpr Flags(std::initializer_list<Flag> flags) : bits_(0) {
        for (const Flag flag : flags) set(flag);
    }

    constexpr bool has(Flag flag) const { return (bits_ & static_cast<Bits>(flag)) != 0; }
    constexpr void set(Flag flag, bool on = true) {
        bits_ = on ? bits_ | static_cast<Bits>(flag) : bits_ & ~static_cast<Bits>(flag);
    }
    constexpr void clear(Flag flag) { set(flag, false); }
    constexpr Bits bits() const { return bits_; }

    friend constexpr bool operator==(Flags, Flags) = default;

private:
    Bits bits_;
};

}  // namespace common
