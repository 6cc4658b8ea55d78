// The one shape of windows, panel headers, fields, statics, groups, repeat groups, fonts, colours and
// menus, both as stored and as a caller's definition block:
//
//     length (in a block: the return code)
//     header     its own length, the lengths of the three parts below, then "extra" words
//     numbers
//     letters
//     variable   in most kinds a row of texts, whose lengths are the extra words
//
// Records of older versions have shorter headers. Words that a header lacks count as 0.
#pragma once

#include <array>
#include <cstdint>

#include "common/bytes.h"
#include "runtime/core/calls/parameter_block.h"

namespace runtime {

inline constexpr std::size_t kWordSize = sizeof(std::uint16_t);

constexpr std::size_t RoundUpToEven(std::size_t size) {
    return size + size % 2;
}

enum class Part { Header, Numbers, Letters, Variable };
inline constexpr std::array kParts{Part::Header, Part::Numbers, Part::Letters, Part::Variable};

/// The lengths of a record's parts.
struct RecordShape {
    std::size_t header = 0;
    std::size_t numbers = 0;
    std::size_t letters = 0;
    std::size_t variable = 0;

    std::size_t operator[](Part part) const {
        return std::array{header, numbers, letters, variable}[static_cast<std::size_t>(part)];
    }
    std::size_t recordLength() const { return kWordSize + header + numbers + letters + variable; }
};

/// The length of a header that has this many extra words.
constexpr std::size_t HeaderSize(std::size_t extraWords) {
    return (kParts.size() + extraWords) * kWordSize;
}

/// How many texts a record of this shape has.
constexpr std::size_t TextCountOf(RecordShape shape) {
    return shape.header / kWordSize - kParts.size();
}

/// The shape in which a block is stored: each part the larger of the two, and even.
RecordShape ShapeToHold(RecordShape block, RecordShape standard);

/// A view of one record. Whatever its lengths claim, nothing that it answers lies outside its bytes.
class Record {
public:
    Record() = default;
    explicit Record(common::Bytes bytes) : bytes_(bytes) {}

    /// The caller's definition block, as long as its header says.
    explicit Record(ParameterBlock block);

    explicit operator bool() const { return !bytes_.empty(); }
    common::Bytes bytes() const { return bytes_; }

    /// The lengths that the header states.
    RecordShape shape() const;
    std::size_t offsetOf(Part part) const;
    common::Bytes part(Part part) const;

    /// Only writes the header's word: nothing moves.
    void setPartLength(Part part, std::size_t length) const;

    std::size_t extraWordCount() const;
    std::uint16_t extraWord(std::size_t index) const;
    /// Does nothing when the header lacks the word.
    void setExtraWord(std::size_t index, std::size_t value) const;
    bool allExtraWordsAreZero() const;

    /// Text `index` of the variable part, counted from 0.
    common::Bytes text(std::size_t index) const;

    /// Where that starts in the variable part, which is the sum of the lengths before it.
    std::size_t textOffset(std::size_t index) const;

    /// Moves all that follows the text, and fills what the text gains with zero bytes. What is pushed out
    /// of the variable part is lost.
    void resizeText(std::size_t index, std::size_t length) const;

    /// Copies as many extra words as both headers have.
    void copyExtraWordsFrom(Record source) const;

    /// Copies as much of the part as both records have.
    void copyPartFrom(Record source, Part part) const;

private:
    common::Bytes extraWords() const;

    common::Bytes bytes_;
};

/// The structure that begins `bytes`, in place. If it does not fit, as when a handle names nothing, the
/// answer is a throw-away one that reads as zeros. So a stale id in a file or a call cannot crash.
template <common::Packed T>
T& OverlayOrBlank(common::Bytes bytes) {
    if (bytes.size() >= sizeof(T)) return common::Overlay<T>(bytes);
    static T blank;
    return blank = T{};
}

/// A list of 16-bit ids or key codes that may lie at any address.
class WordList {
public:
    explicit WordList(common::Bytes bytes) : bytes_(bytes) {}

    std::size_t size() const { return bytes_.size() / kWordSize; }

    /// 0 beyond the end.
    std::int16_t operator[](std::size_t index) const {
        return index < size() ? common::Load<std::int16_t>(bytes_, index * kWordSize) : 0;
    }
    void set(std::size_t index, int value) const {
        common::Store(bytes_, index * kWordSize, static_cast<std::int16_t>(value));
    }

    /// The place of the first `value`, counted from 1; 0 when there is none.
    int placeOf(int value) const;

    std::vector<std::int16_t> toVector() const;

private:
    common::Bytes bytes_;
};

}  // namespace runtime
