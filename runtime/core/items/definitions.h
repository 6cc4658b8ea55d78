// What the set, get and get-next codes of fields, statics, groups and repeat groups have in common.
// A "definition" is a record that lies outside the panel: a caller's block, or a copy of a stored record.
#pragma once

#include <optional>

#include "runtime/core/records/current.h"
#include "runtime/core/records/record_copy.h"
#include "runtime/core/seams/editor_hooks.h"

namespace runtime {

/// Where an item lies. Orders items as their records are ordered: by row, then by column.
struct Position {
    int row;
    int column;

    friend auto operator<=>(Position, Position) = default;
};

Position PositionOf(const auto& layout) {
    return {layout.row, layout.column};
}

/// The numbers of a definition, with zeros for those that it lacks.
template <typename Layout>
Layout NumbersOf(Record definition) {
    return common::Load<Layout>(definition.part(Part::Numbers));
}

/// Where a new item at this position goes: in front of the first record that lies after it.
template <typename Layout>
std::size_t InsertionPoint(Region section, Position position) {
    for (const std::size_t offset : section.recordOffsets()) {
        if (PositionOf(NumbersOf<Layout>(section.recordAt(offset))) > position) return offset;
    }
    return section.bytes().size();
}

/// The lowest id from 1 to `highest` that names no such item of the panel.
template <typename Item>
std::optional<std::int16_t> LowestFreeId(Panel panel, std::int16_t highest) {
    for (std::int16_t id = 1; id <= highest; ++id) {
        if (!Item(panel, id)) return id;
    }
    return std::nullopt;
}

/// Whether items can be stored in the panel: it is loaded, and its definition is not swapped out.
inline bool AcceptsItems(Panel panel) {
    return panel.hasDefinition();
}

/// Like `ShapeToHold`, with room for all the texts that the definition's header announces.
RecordShape ShapeToHoldTexts(Record definition, RecordShape standard);

/// The definition, followed by those texts of the stored record that its older header has no lengths for.
/// It cannot speak of them, so storing it must not change them.
RecordCopy WithLaterTextsOf(Record stored, Record definition);

/// Makes a record at `offset` (`Added`) or lengthens the one there (`Changed`) to this shape, and copies
/// the definition over it. Answers that record; or nothing, with nothing changed, when there is no room.
[[nodiscard]] Record StoreDefinition(Region section, std::size_t offset, hooks::TreeChange change,
                                     Record definition, RecordShape shape);

/// These copy as much as both records have: of everything, or of the numbers and letters.
void CopyDefinition(Record target, Record source);
void CopyFixedParts(Record target, Record source);

/// Whether the block of a get code asks for the variable part as it is stored: it has room for one, but
/// gives none of its first `textCount` texts a length.
bool AsksForAllTexts(Record block, std::size_t textCount);

/// Serves such a block. It learns the lengths of the texts, and that of the whole if it has room to spare.
void CopyAllTexts(Record block, Record stored, std::size_t textCount);

/// The place that a get-next code has reached. It belongs to no panel, so it is checked at each step.
class RecordWalk {
public:
    /// Starts over if the block's first word asks for that.
    void restartIfAsked(ParameterBlock block);

    /// The offset of the next record. Nothing at the end, or when the section has changed so that no
    /// record starts at the place.
    std::optional<std::size_t> next(Region section);

private:
    std::size_t offset_ = 0;
};

}  // namespace runtime
