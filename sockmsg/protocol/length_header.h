#pragma once

#include <optional>

#include "common/bytes.h"

namespace sockmsg {

/// The framing in which a message's header holds its whole length, low byte first.
class LengthHeader {
public:
    /// For a length field of `width` bytes at `offset`. Nothing when either is negative, or when a
    /// buffer of `capacity` bytes cannot even hold the header.
    static std::optional<LengthHeader> describe(int offset, int width, std::size_t capacity);

    /// Up to the end of the length field.
    std::size_t size() const { return offset_ + width_; }

    /// The length of the message that begins `bytes`, which hold its header at least. Nothing for a
    /// length that is 0, shorter than the header, or beyond the capacity or 32000.
    std::optional<std::size_t> messageLength(common::ConstBytes bytes) const;

private:
    LengthHeader(std::size_t offset, std::size_t width, std::size_t longest)
        : offset_(offset), width_(width), longest_(longest) {}

    std::size_t offset_;
    std::size_t width_;
    std::size_t longest_;
};

}  // namespace sockmsg
