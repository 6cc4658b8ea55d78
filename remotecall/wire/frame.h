// Writing and reading the fields of messages. Numbers travel high byte first.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/bytes.h"
#include "common/padded_text.h"
#include "remotecall/wire/protocol.h"

namespace remotecall {

template <typename T>
concept WireNumber = std::unsigned_integral<T> || std::is_enum_v<T>;

template <WireNumber T>
std::array<std::uint8_t, sizeof(T)> ToWire(T number) {
    auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number);
    std::ranges::reverse(bytes);
    return bytes;
}

/// Whether `text` and the zero byte that ends it fit into a field.
constexpr bool FitsField(std::string_view text, std::size_t width) {
    return text.size() < width;
}

/// An outgoing message, collected so that it leaves in one piece.
class Frame {
public:
    Frame() : bytes_{kBoundary, kBoundary} {}
    explicit Frame(Code code) : Frame() { add(code); }

    Frame& add(common::ConstBytes bytes) {
        bytes_.insert(bytes_.end() - 1, bytes.begin(), bytes.end());
        return *this;
    }

    Frame& add(std::string_view text) { return add(common::AsBytes(text)); }

    template <WireNumber T>
    Frame& add(T number) {
        return add(ToWire(number));
    }

    /// `text` must fit.
    Frame& addField(std::string_view text, std::size_t width) {
        assert(FitsField(text, width));
        return add(text).add(std::string(width - text.size(), '\0'));
    }

    /// The length in 32 bits, then the bytes.
    Frame& addCounted(common::ConstBytes bytes) { return add<std::uint32_t>(bytes.size()).add(bytes); }

    /// With both boundaries.
    common::ConstBytes bytes() const { return bytes_; }

private:
    common::ByteBuffer bytes_;
};

/// Where incoming fields come from. Each operation gets all that it asks for, or fails.
class ByteSource {
public:
    [[nodiscard]] virtual bool receive(common::Bytes bytes) = 0;

    template <WireNumber T>
    [[nodiscard]] bool number(T& value) {
        std::array<std::uint8_t, sizeof(T)> bytes{};
        if (!receive(bytes)) return false;
        std::ranges::reverse(bytes);
        value = std::bit_cast<T>(bytes);
        return true;
    }

    /// Exactly `length` characters.
    [[nodiscard]] bool characters(std::string& text, std::size_t length) {
        common::ByteBuffer bytes(length);
        if (!receive(bytes)) return false;
        text = common::AsText(bytes);
        return true;
    }

    /// A field of `width` characters, up to its first zero byte if it has one.
    [[nodiscard]] bool field(std::string& text, std::size_t width) {
        if (!characters(text, width)) return false;
        text.resize(common::UpToNul(text).size());
        return true;
    }

protected:
    ~ByteSource() = default;
};

}  // namespace remotecall
