// Bounded views of what a caller passes by address.
#pragma once

#include <cstring>
#include <optional>
#include <string_view>

#include "common/bytes.h"
#include "sockmsg/table/entry.h"

namespace sockmsg {

/// A terminated text, read no further than an entry could hold. Null is an empty one.
inline std::string_view TextArgument(const char* text) {
    return text ? std::string_view(text, ::strnlen(text, EntryText::kLongest)) : "";
}

/// Nothing for a negative size, or for bytes at no address.
inline std::optional<common::Bytes> BufferArgument(std::uint8_t* start, int size) {
    if (size < 0 || (!start && size > 0)) return std::nullopt;
    return common::Bytes(start, size);
}

/// The same for a size that is passed by address.
inline std::optional<common::Bytes> BufferArgument(std::uint8_t* start, const std::int32_t* size) {
    return size ? BufferArgument(start, *size) : std::nullopt;
}

}  // namespace sockmsg
