// The bytes of one fuzz input, taken from the front as the values that a target needs. Targets state
// what must hold with `assert`, which this build keeps on.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/bytes.h"

namespace fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : rest_(data, size) {}

    /// A value of the next bytes; what the input lacks reads as zero.
    template <typename T>
    T take() {
        const T value = common::Load<T>(rest_);
        rest_ = common::Slice(rest_, sizeof(T));
        return value;
    }

    bool takeBool() { return (take<std::uint8_t>() & 1) != 0; }

    /// A number below `bound`, which must not be 0.
    std::size_t takeBelow(std::size_t bound) { return take<std::uint16_t>() % bound; }

    /// A run of bytes whose length comes first, in a byte, and is cut to what is left.
    common::ConstBytes takeCounted() {
        const common::ConstBytes bytes = common::Slice(rest_, 1, rest_.empty() ? 0 : rest_.front());
        rest_ = common::Slice(rest_, 1 + bytes.size());
        return bytes;
    }

    std::string_view takeText() { return common::AsText(takeCounted()); }

    /// The same, with a length of two bytes, which is taken modulo `longest` + 1.
    std::string_view takeLongText(std::size_t longest) {
        const std::size_t length = take<std::uint16_t>() % (longest + 1);
        const common::ConstBytes bytes = common::Slice(rest_, 0, length);
        rest_ = common::Slice(rest_, bytes.size());
        return common::AsText(bytes);
    }

    /// All that is left.
    common::ConstBytes rest() {
        const common::ConstBytes bytes = rest_;
        rest_ = {};
        return bytes;
    }

    bool empty() const { return rest_.empty(); }

private:
    common::ConstBytes rest_;
};

}  // namespace fuzz
