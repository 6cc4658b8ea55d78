// The definition blocks of the objects that the editor works on: the current field, static, group and
// repeat group, each as the runtime's get calls fill it, with room for its texts.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/bytes.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/record.h"
#include "runtime/core/records/static_item.h"

namespace editor {

/// Where a text of a block lies within its texts: the texts that its header counts one after another, and
/// behind them, without a word of its own, the rest.
struct TextPlace {
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// One object's definition block: the return-code word, the part-length header, the numbers, the letters and
/// the texts, with room for `textRoom` bytes of texts.
class ObjectBlock {
public:
    ObjectBlock(std::size_t countedTexts, std::size_t numbers, std::size_t letters, std::size_t textRoom);

    /// Clears it for a get call, which then fills all the texts: all lengths 0, and the room for them.
    void prepareToFetch();

    runtime::Record record() const { return runtime::Record(common::Bytes(bytes_)); }
    void* data() { return bytes_.data(); }
    std::size_t textRoom() const { return textRoom_; }

    common::Bytes numbers() const { return record().part(runtime::Part::Numbers); }
    common::Bytes letters() const { return record().part(runtime::Part::Letters); }
    template <common::Packed T>
    T& numbersAs() const {
        return common::Overlay<T>(numbers());
    }
    template <common::Packed T>
    T& lettersAs() const {
        return common::Overlay<T>(letters());
    }

    /// Text `index`, from 0; one past those counted is the rest.
    TextPlace locate(std::size_t index) const;
    std::string_view text(std::size_t index) const;
    /// The texts as long as the header says, within the room.
    std::size_t textsLength() const;
    /// Whether the texts that the header counts all lie within the room: a get call copies only what fits,
    /// and keeps the stored lengths.
    bool holdsAllTexts() const;

    /// Gives the text a new length, moving those behind it; what it gains is filled with zeros. False, with
    /// nothing changed, when the texts would not fit the block.
    [[nodiscard]] bool resizeText(std::size_t index, std::size_t length);
    /// Replaces the text. False, with nothing changed, when the texts would not fit the block.
    [[nodiscard]] bool setText(std::size_t index, std::string_view value);

private:
    common::Bytes texts() const;

    std::size_t countedTexts_;
    std::size_t textRoom_;
    mutable common::ByteBuffer bytes_;
};

/// The editor's blocks of the current object of each kind. They never move while the editor runs.
struct ObjectBlocks {
    ObjectBlock field;
    ObjectBlock statics;
    ObjectBlock group;
    ObjectBlock repeat;
};

ObjectBlocks& CurrentObjectBlocks();

runtime::FieldLayout& FieldLayoutOf(const ObjectBlock& field);
runtime::FieldAttributes& FieldAttributesOf(const ObjectBlock& field);

}  // namespace editor
