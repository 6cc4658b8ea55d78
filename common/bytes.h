// Views of bytes, and the few ways in which bytes are read as something else.
#pragma once

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace common {

static_assert(std::endian::native == std::endian::little, "Records hold their numbers low byte first.");

using Bytes = std::span<std::uint8_t>;
using ConstBytes = std::span<const std::uint8_t>;
using ByteBuffer = std::vector<std::uint8_t>;

/// A type that may be laid over bytes at any address: a record declared under `#pragma pack(1)`.
template <typename T>
concept Packed = std::is_trivially_copyable_v<T> && alignof(T) == 1;

inline std::string_view AsText(ConstBytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<char> AsChars(Bytes bytes) {
    return {reinterpret_cast<char*>(bytes.data()), bytes.size()};
}

inline ConstBytes AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// The bytes that make up `object`.
template <typename T>
requires std::is_trivially_copyable_v<T>
auto BytesOf(T& object) {
    using Byte = std::conditional_t<std::is_const_v<T>, const std::uint8_t, std::uint8_t>;
    return std::span<Byte>(reinterpret_cast<Byte*>(&object), sizeof(T));
}

/// As much of the range as lies inside `bytes`; empty when none does.
template <typename Byte>
std::span<Byte> Slice(std::span<Byte> bytes, std::size_t offset, std::size_t length = std::dynamic_extent) {
    offset = std::min(offset, bytes.size());
    return bytes.subspan(offset, std::min(length, bytes.size() - offset));
}

/// Whether the whole range lies inside `bytes`. Cannot overflow.
inline bool Holds(ConstBytes bytes, std::size_t offset, std::size_t length) {
    return offset <= bytes.size() && length <= bytes.size() - offset;
}

/// A length from a signed word of outside data: a negative one counts as 0.
constexpr std::size_t AsLength(int length) {
    return length < 0 ? 0 : static_cast<std::size_t>(length);
}

/// Copies as many bytes as both sides have, and answers that count. The two may overlap.
inline std::size_t CopyClipped(Bytes target, ConstBytes source) {
    const std::size_t count = std::min(target.size(), source.size());
    if (count > 0) std::memmove(target.data(), source.data(), count);
    return count;
}

inline void Append(ByteBuffer& buffer, ConstBytes bytes) {
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());
}

/// The value stored at `offset`. Whatever part of it lies beyond `bytes` reads as zero.
template <typename T>
T Load(ConstBytes bytes, std::size_t offset = 0) {
    T value{};
    CopyClipped(BytesOf(value), Slice(bytes, offset));
    return value;
}

/// Stores `value` at `offset`. It must fit.
template <typename T>
void Store(Bytes bytes, std::size_t offset, const T& value) {
    assert(Holds(bytes, offset, sizeof(T)));
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

/// The record that begins `bytes`, in place. It must fit.
template <Packed T>
T& Overlay(Bytes bytes) {
    assert(bytes.size() >= sizeof(T));
    return *reinterpret_cast<T*>(bytes.data());
}

}  // namespace common
