/*
 * Resizes stretches of a pool object and carries each change into the length words around them.
 * Insert and erase resize the object first, then account adds the difference to the region's size
 * and the enclosing words; growRecord also updates the record's own lengths.
 */
#include "runtime/core/records/region.h"

namespace runtime {
namespace {

void AddToWord(common::Bytes bytes, std::size_t offset, std::ptrdiff_t amount) {
    common::Store<std::uint16_t>(bytes, offset, common::Load<std::uint16_t>(bytes, offset) + amount);
}

}  // namespace

Record FormatRecord(common::Bytes bytes, RecordShape shape) {
    common::Store<std::uint16_t>(bytes, 0, bytes.size());
    const Record record(bytes);
    // The header must come first, as it does in kParts: the other lengths are stored inside it.
    for (const Part part : kParts) record.setPartLength(part, shape[part]);
    return record;
}

void Region::account(std::ptrdiff_t growth) {
    size_ += growth;
    for (const std::size_t word : lengthWords_) {
        if (word != 0) AddToWord(object_.bytes(), word, growth);
    }
}

bool Region::insert(std::size_t offset, std::size_t count) {
    assert(offset <= size_);
    if (!GrowObject(object_, start_ + offset, count)) return false;
    account(static_cast<std::ptrdiff_t>(count));
    return true;
}

void Region::erase(std::size_t offset, std::size_t count) {
    assert(common::Holds(bytes(), offset, count));
    if (count == 0) return;
    ShrinkObject(object_, start_ + offset, count);
    account(-static_cast<std::ptrdiff_t>(count));
}

bool Region::insertRecord(std::size_t offset, RecordShape shape) {
    if (!insert(offset, shape.recordLength())) return false;
    FormatRecord(bytes().subspan(offset, shape.recordLength()), shape);
    return true;
}

bool Region::growRecord(std::size_t offset, RecordShape wanted) {
    const RecordShape present = recordAt(offset).shape();
    // The min keeps the unsigned difference from wrapping when the part is already longer than
    // wanted.
    const auto shortfall = [&](Part part) { return wanted[part] - std::min(wanted[part], present[part]); };
    std::size_t total = 0;
    for (const Part part : kParts) total += shortfall(part);
    // Asks for the whole total, so that a lack of room shows before the first part has grown.
    if (!CanGrowObject(object_, total)) return false;

    for (const Part part : kParts) {
        if (shortfall(part) == 0) continue;
        const std::size_t partEnd = offset + recordAt(offset).offsetOf(part) + present[part];
        if (!insert(partEnd, shortfall(part))) return false;
        // The insert has counted these bytes in the enclosing words, but not in the record's own
        // length.
        AddToWord(bytes(), offset, static_cast<std::ptrdiff_t>(shortfall(part)));
        recordAt(offset).setPartLength(part, wanted[part]);
    }
    return true;
}

void Region::eraseRecord(std::size_t offset) {
    erase(offset, recordAt(offset).bytes().size());
}

}  // namespace runtime
