/*
 * Keeps one byte buffer per kind of object and finds, resizes and replaces the texts at its end.
 * The header inside the buffer is the only record of where a text lies, so each lookup adds up its
 * length words again, and a resize moves the bytes before it updates those words. For a fetch,
 * prepareToFetch comes first, then the get call, then the readers. The blocks are shared through
 * CurrentObjectBlocks, so a fetch into one replaces what the others using it see.
 */
#include "editor/properties/object_blocks.h"

#include <algorithm>
#include <cstring>

#include "editor/objects/object_blocks.h"

namespace editor {
namespace {

using runtime::kWordSize;

// The room for texts that the get calls are given, as the editor has always sized its blocks.
constexpr std::size_t kFieldTextRoom = 11000;
constexpr std::size_t kStaticTextRoom = 3000;
/// A group's member ids and its title, as much as the editor's other group blocks hold.
constexpr std::size_t kGroupTextRoom = GroupWorkBlock::kTextRoom;
constexpr std::size_t kRepeatTextRoom = 500;

// These count the texts that have a length word in the header. Bytes behind them can still be read
// as one further text.
constexpr std::size_t kFieldTexts = runtime::kFieldTextCount;
constexpr std::size_t kStaticTexts = 1;
constexpr std::size_t kGroupTexts = 2;
constexpr std::size_t kRepeatTexts = 1;

/// The words of the part-length header, after the return-code word.
enum HeaderWord : std::size_t {
    kHeaderLength,
    kNumbersLength,
    kLettersLength,
    kTextsLength,
    kFirstTextLength
};

}  // namespace

ObjectBlock::ObjectBlock(std::size_t countedTexts, std::size_t numbers, std::size_t letters,
                         std::size_t textRoom)
    : countedTexts_(countedTexts),
      textRoom_(textRoom),
      bytes_(kWordSize + runtime::HeaderSize(countedTexts) + numbers + letters + textRoom) {
    const auto setWord = [&](std::size_t word, std::size_t value) {
        // Word 0 of the block is the return code, so header word 0 lands at word 1. Each length
        // must fit 16 bits.
        common::Store(common::Bytes(bytes_), kWordSize * (word + 1), static_cast<std::uint16_t>(value));
    };
    setWord(kHeaderLength, runtime::HeaderSize(countedTexts));
    setWord(kNumbersLength, numbers);
    setWord(kLettersLength, letters);
    setWord(kTextsLength, textRoom);
}

void ObjectBlock::prepareToFetch() {
    // The part lengths in front of this point stay, since they tell where the numbers and letters
    // lie.
    const std::size_t fixed = kWordSize + runtime::HeaderSize(countedTexts_);
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(fixed), bytes_.end(), std::uint8_t{0});
    for (std::size_t index = 0; index < countedTexts_; ++index) record().setExtraWord(index, 0);
    // An earlier resizeText may have left a shorter length here, so the full room is announced
    // again.
    record().setPartLength(runtime::Part::Variable, textRoom_);
    common::Store(common::Bytes(bytes_), 0, std::int16_t{0});
}

common::Bytes ObjectBlock::texts() const {
    return common::Slice(record().part(runtime::Part::Variable), 0, textRoom_);
}

std::size_t ObjectBlock::textsLength() const {
    // The header may state more than the block can hold, hence the cap.
    return std::min(record().shape().variable, textRoom_);
}

bool ObjectBlock::holdsAllTexts() const {
    std::size_t counted = 0;
    for (std::size_t index = 0; index < countedTexts_; ++index) counted += record().extraWord(index);
    return counted <= textsLength();
}

// With counted lengths 5 and 3 and 12 bytes of texts, index 1 gives offset 5, length 3, and index
// 2 gives the rest, offset 8, length 4. Both values are capped, so stored lengths that exceed the
// room still give a place inside the texts.
TextPlace ObjectBlock::locate(std::size_t index) const {
    const runtime::Record view = record();
    std::size_t offset = 0;
    for (std::size_t before = 0; before < std::min(index, countedTexts_); ++before)
        offset += view.extraWord(before);
    offset = std::min(offset, textsLength());
    const std::size_t length = index < countedTexts_ ? view.extraWord(index) : textsLength() - offset;
    return {offset, std::min(length, textsLength() - offset)};
}

std::string_view ObjectBlock::text(std::size_t index) const {
    if (index > countedTexts_) return {};
    const TextPlace place = locate(index);
    return common::AsText(common::Slice(texts(), place.offset, place.length));
}

bool ObjectBlock::resizeText(std::size_t index, std::size_t length) {
    if (index > countedTexts_) return false;
    const TextPlace place = locate(index);
    const std::size_t total = textsLength();
    const std::size_t newTotal = total - place.length + length;
    if (newTotal > textRoom_) return false;
    const common::Bytes all = texts();
    const std::size_t tail = place.offset + place.length;
    // The ranges may overlap. Growing text 1 of the example in locate from 3 to 6 moves 4 bytes
    // from offset 8 to 11, then zeros 8 to 10.
    std::memmove(all.data() + place.offset + length, all.data() + tail, total - tail);
    if (length > place.length)
        std::fill_n(all.data() + place.offset + place.length, length - place.length, std::uint8_t{0});
    if (newTotal < total) std::fill_n(all.data() + newTotal, total - newTotal, std::uint8_t{0});
    // The rest has no length word; its size follows from the total alone.
    if (index < countedTexts_) record().setExtraWord(index, length);
    record().setPartLength(runtime::Part::Variable, newTotal);
    return true;
}

// The value must not view this block's own texts, because resizeText moves them before the copy.
bool ObjectBlock::setText(std::size_t index, std::string_view value) {
    if (!resizeText(index, value.size())) return false;
    const TextPlace place = locate(index);
    std::ranges::copy(value, common::AsChars(texts()).begin() + static_cast<std::ptrdiff_t>(place.offset));
    return true;
}

ObjectBlocks& CurrentObjectBlocks() {
    static ObjectBlocks blocks{
        .field{kFieldTexts, sizeof(runtime::FieldLayout), sizeof(runtime::FieldAttributes), kFieldTextRoom},
        .statics{kStaticTexts, sizeof(runtime::StaticLayout), sizeof(runtime::StaticAttributes),
                 kStaticTextRoom},
        .group{kGroupTexts, sizeof(runtime::GroupLayout), sizeof(runtime::GroupAttributes), kGroupTextRoom},
        .repeat{kRepeatTexts, sizeof(runtime::RepeatLayout), sizeof(runtime::RepeatAttributes),
                kRepeatTextRoom},
    };
    return blocks;
}

// The reference points into the block's buffer, so writing through it changes the block even
// though the parameter is const.
runtime::FieldLayout& FieldLayoutOf(const ObjectBlock& field) {
    return field.numbersAs<runtime::FieldLayout>();
}

runtime::FieldAttributes& FieldAttributesOf(const ObjectBlock& field) {
    return field.lettersAs<runtime::FieldAttributes>();
}

}  // namespace editor
