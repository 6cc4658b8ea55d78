/*
 * Sizes, stores and copies item definitions, whose texts lie one after another in the variable
 * part with their lengths in the extra words of the header. To store one, a caller works out a
 * shape that holds all texts and hands it to StoreDefinition, which makes room before it copies.
 * RecordWalk keeps its place between calls as a plain offset.
 */
#include "runtime/core/items/definitions.h"

#include <utility>

namespace runtime {

RecordShape ShapeToHoldTexts(Record definition, RecordShape standard) {
    // The offset behind the last text is the length of them all. Texts of 5 and 6 bytes give 11,
    // which is rounded up to 12.
    standard.variable = RoundUpToEven(definition.textOffset(TextCountOf(standard)));
    return ShapeToHold(definition.shape(), standard);
}

RecordCopy WithLaterTextsOf(Record stored, Record definition) {
    const std::size_t known = definition.extraWordCount();
    common::ByteBuffer later;
    for (std::size_t index = known; index < stored.extraWordCount(); ++index)
        common::Append(later, stored.text(index));
    if (later.empty()) return RecordCopy(definition);

    const std::size_t offset = definition.textOffset(known);
    RecordShape shape = definition.shape();
    shape.header = stored.shape().header;
    // The variable part grows if need be but never shrinks. With the later texts at offset 10 and
    // 6 bytes long, a part of 12 becomes 16, and one of 20 stays. Beyond the longest object the
    // texts are clipped.
    shape.variable = std::clamp(offset + later.size(), shape.variable, kLongestObject);
    RecordCopy copy(definition, shape);
    for (std::size_t index = known; index < stored.extraWordCount(); ++index)
        copy.record().setExtraWord(index, stored.text(index).size());
    common::CopyClipped(common::Slice(copy.record().part(Part::Variable), offset), later);
    return copy;
}

Record StoreDefinition(Region section, std::size_t offset, hooks::TreeChange change, Record definition,
                       RecordShape shape) {
    const bool isNew = change == hooks::TreeChange::Added;
    if (!(isNew ? section.insertRecord(offset, shape) : section.growRecord(offset, shape))) return {};

    // The record is looked up only now, because making room has changed the section.
    const Record stored = section.recordAt(offset);
    CopyDefinition(stored, definition);
    return stored;
}

void CopyDefinition(Record target, Record source) {
    target.copyExtraWordsFrom(source);
    CopyFixedParts(target, source);
    target.copyPartFrom(source, Part::Variable);
}

void CopyFixedParts(Record target, Record source) {
    target.copyPartFrom(source, Part::Numbers);
    target.copyPartFrom(source, Part::Letters);
}

bool AsksForAllTexts(Record block, std::size_t textCount) {
    // The length is read as signed, so 65535 counts as -1 and not as room.
    return static_cast<std::int16_t>(block.shape().variable) > 0 && block.textOffset(textCount) == 0;
}

void CopyAllTexts(Record block, Record stored, std::size_t textCount) {
    block.copyPartFrom(stored, Part::Variable);
    // A block with room for 100 bytes learns a stored length of 40, while one with 20 keeps 20 and
    // gets a clipped copy. The text lengths below are the stored ones in either case.
    block.setPartLength(Part::Variable, std::min(block.shape().variable, stored.shape().variable));
    for (std::size_t index = 0; index < textCount; ++index)
        block.setExtraWord(index, stored.extraWord(index));
}

void RecordWalk::restartIfAsked(ParameterBlock block) {
    constexpr std::int16_t kRestart = -1;
    if (block.as<ShortBlock>().returnCode == kRestart) offset_ = 0;
}

std::optional<std::size_t> RecordWalk::next(Region section) {
    // The binary search relies on offsets in ascending order. After the last record the place
    // equals the end of the section, where no record starts.
    if (!std::ranges::binary_search(section.recordOffsets(), offset_)) return std::nullopt;
    return std::exchange(offset_, offset_ + section.recordAt(offset_).bytes().size());
}

}  // namespace runtime
