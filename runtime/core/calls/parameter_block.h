// The second argument of every call, and the small blocks that several codes share.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/bytes.h"
#include "common/padded_text.h"
#include "runtime/core/calls/result.h"

namespace runtime {

/// The name of a panel, window, menu or file member. All 8 bytes count when two are compared.
using Name = common::PaddedText<8>;

/// Callers say "none", or "the first", with a name that begins with a zero byte.
constexpr bool IsUnset(const Name& name) {
    return name.whole().front() == '\0';
}

/// Where a name is optional, blanks will do too.
constexpr bool NamesNothing(const Name& name) {
    return IsUnset(name) || name.isBlank();
}

#pragma pack(push, 1)

struct ShortBlock {
    std::int16_t returnCode;
};

struct NameBlock {
    std::int16_t returnCode;
    Name name;
};

/// `length` bytes of text follow.
struct TextBlock {
    std::int16_t returnCode;
    std::int16_t length;
};

/// A handle or an address, lying over the return code.
struct HandleBlock {
    std::uint32_t value;
};

#pragma pack(pop)

/// The caller's memory. Nothing says how long it is but the lengths that it declares itself, so
/// handlers take bounded views of it here and work on those.
class ParameterBlock {
public:
    explicit ParameterBlock(void* address) : start_(static_cast<std::uint8_t*>(address)) {}

    std::uint8_t* address() const { return start_; }

    template <common::Packed Block>
    Block& as() const {
        return *reinterpret_cast<Block*>(start_);
    }

    /// The text of a `TextBlock`.
    common::Bytes text() const {
        return {start_ + sizeof(TextBlock), common::AsLength(as<TextBlock>().length)};
    }

    /// The block's `LengthHeader`: a word with its own length in bytes, then one for each area.
    common::Bytes lengthHeader() const {
        std::uint8_t* const header = start_ + sizeof(ShortBlock);
        return {header, common::Load<std::uint16_t>({header, sizeof(std::uint16_t)})};
    }

    /// One of the areas that follow the header without gaps, counted from 0. Empty when the header
    /// gives it no length.
    common::Bytes area(std::size_t index) const {
        const common::Bytes header = lengthHeader();
        const auto lengthOf = [header](std::size_t number) {
            return common::Load<std::uint16_t>(header, (number + 1) * sizeof(std::uint16_t));
        };
        std::uint8_t* start = header.data() + header.size();
        for (std::size_t before = 0; before < index; ++before) start += lengthOf(before);
        return {start, lengthOf(index)};
    }

private:
    std::uint8_t* start_;
};

/// What every function code is served by.
using Handler = Result (*)(ParameterBlock);

}  // namespace runtime
