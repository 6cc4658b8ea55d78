/*
 * Locates the parts and texts of a record by adding up the lengths in its header, so changing one
 * length shifts where all that follows is looked for. A record is only a view: the setters write
 * through it into the bytes beneath, and none makes the record longer.
 */
#include "runtime/core/records/record.h"

namespace runtime {
namespace {

// The header's length counts its own word, so the slice begins at that word, not after it.
common::Bytes HeaderOf(common::Bytes record) {
    return common::Slice(record, kWordSize, common::Load<std::uint16_t>(record, kWordSize));
}

void StoreIfPresent(common::Bytes words, std::size_t index, std::size_t value) {
    if (index < words.size() / kWordSize) common::Store<std::uint16_t>(words, index * kWordSize, value);
}

}  // namespace

RecordShape ShapeToHold(RecordShape block, RecordShape standard) {
    // An odd part is rounded before the comparison: 5 bytes against a standard 4 give 6.
    const auto larger = [&](Part part) { return std::max(RoundUpToEven(block[part]), standard[part]); };
    return {larger(Part::Header), larger(Part::Numbers), larger(Part::Letters), larger(Part::Variable)};
}

// The first view reaches just far enough for shape() to read the part lengths, which then give the
// full length.
Record::Record(ParameterBlock block) : bytes_(block.address(), kWordSize + block.lengthHeader().size()) {
    bytes_ = {block.address(), shape().recordLength()};
}

RecordShape Record::shape() const {
    const auto words = common::Load<std::array<std::uint16_t, kParts.size()>>(HeaderOf(bytes_));
    return {words[0], words[1], words[2], words[3]};
}

std::size_t Record::offsetOf(Part part) const {
    const RecordShape lengths = shape();
    std::size_t offset = kWordSize;
    // With a header of 10 bytes and numbers of 42, the letters start at 2 + 10 + 42 = 54.
    for (const Part before : kParts) offset += before < part ? lengths[before] : 0;
    return offset;
}

common::Bytes Record::part(Part part) const {
    return common::Slice(bytes_, offsetOf(part), shape()[part]);
}

void Record::setPartLength(Part part, std::size_t length) const {
    // The header's own length cannot go through HeaderOf, which is empty while that word is still
    // 0.
    const common::Bytes words = part == Part::Header ? common::Slice(bytes_, kWordSize) : HeaderOf(bytes_);
    StoreIfPresent(words, static_cast<std::size_t>(part), length);
}

common::Bytes Record::extraWords() const {
    return common::Slice(HeaderOf(bytes_), HeaderSize(0));
}

std::size_t Record::extraWordCount() const {
    return extraWords().size() / kWordSize;
}

std::uint16_t Record::extraWord(std::size_t index) const {
    return WordList(extraWords())[index];
}

void Record::setExtraWord(std::size_t index, std::size_t value) const {
    StoreIfPresent(extraWords(), index, value);
}

bool Record::allExtraWordsAreZero() const {
    return std::ranges::all_of(extraWords(), [](std::uint8_t byte) { return byte == 0; });
}

common::Bytes Record::text(std::size_t index) const {
    return common::Slice(part(Part::Variable), textOffset(index), extraWord(index));
}

std::size_t Record::textOffset(std::size_t index) const {
    const WordList lengths(extraWords());
    std::size_t offset = 0;
    for (std::size_t before = 0; before < index; ++before) {
        // WordList answers signed words; without the cast a length above 32767 would be
        // subtracted.
        offset += static_cast<std::uint16_t>(lengths[before]);
    }
    return offset;
}

void Record::resizeText(std::size_t index, std::size_t length) const {
    const common::Bytes fromText = common::Slice(part(Part::Variable), textOffset(index));
    const std::size_t oldLength = extraWord(index);
    // The tail moves while the old length is still known. Growing text 0 from 3 to 5 bytes moves
    // byte 3 to 5, and the fill below clears bytes 3 and 4; after a cut it has nothing to fill.
    common::CopyClipped(common::Slice(fromText, length), common::Slice(fromText, oldLength));
    setExtraWord(index, length);
    std::ranges::fill(common::Slice(text(index), oldLength), 0);
}

void Record::copyExtraWordsFrom(Record source) const {
    common::CopyClipped(extraWords(), source.extraWords());
}

void Record::copyPartFrom(Record source, Part part) const {
    common::CopyClipped(this->part(part), source.part(part));
}

int WordList::placeOf(int value) const {
    for (std::size_t index = 0; index < size(); ++index) {
        if ((*this)[index] == value) return static_cast<int>(index) + 1;
    }
    return 0;
}

std::vector<std::int16_t> WordList::toVector() const {
    std::vector<std::int16_t> words(size());
    for (std::size_t index = 0; index < words.size(); ++index) words[index] = (*this)[index];
    return words;
}

}  // namespace runtime
