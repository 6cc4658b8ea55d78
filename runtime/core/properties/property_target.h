// The record that a property call reaches, by the letters that the call names it with.
#pragma once

#include <optional>

#include "runtime/core/items/definitions.h"

namespace runtime {

enum class PropertyObject : char {
    WindowRecord = 'W',
    PanelRecord = 'P',
    FieldRecord = 'F',
    StaticRecord = 'S',
    GroupRecord = 'G',
    RepeatGroupRecord = 'R',
};

enum class PropertyPart : char { Lengths = 'L', Numbers = 'N', Letters = 'C', Text = 'V' };

#pragma pack(push, 1)

/// Begins the descriptor of both forms of the property block.
struct PropertyName {
    PropertyObject object;
    PropertyPart part;
    char textLetter;  // 'A' for the first text.

    std::size_t textIndex() const { return static_cast<std::size_t>(textLetter - 'A'); }
};

/// Names an item of the current panel. The position is only for a static without an id.
struct PropertyItem {
    std::int16_t id;
    std::int16_t row;
    std::int16_t column;
};

#pragma pack(pop)

/// The areas of both forms of the block, in their order.
enum class PropertyArea { Item, Descriptor, Value };

inline common::Bytes AreaOf(ParameterBlock block, PropertyArea area) {
    return block.area(static_cast<std::size_t>(area));
}

/// The field whose record stands for this id: for an occurrence copy, its base field.
Field FieldOf(PropertyItem item);

/// The stored record, or nothing.
Record FindPropertyRecord(PropertyObject object, PropertyItem item);

/// Nothing for an unknown letter, and for a text that the record's header has no length for.
std::optional<Part> PartNamed(Record record, PropertyName name);

/// The bytes of the part or of the text. `PartNamed` must have found it.
common::Bytes BytesNamed(Record record, PropertyName name);

/// Writes a changed copy of a record, of the same length, over the stored one. `Failed`, with nothing
/// written, for a change that the runtime could not live with: of the lengths of the parts, of the texts'
/// lengths beyond their room, or of a window's id.
Result OverwriteRecord(PropertyObject object, Record stored, Record changed);

}  // namespace runtime
