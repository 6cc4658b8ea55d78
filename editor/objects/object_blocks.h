// The blocks in which the editor fetches and stores the objects of the edited panel. Each holds a whole
// definition record behind its return-code word, so that a record can be copied out of it and into it as
// the runtime exchanges it.
#pragma once

#include <cstring>
#include <span>
#include <string_view>

#include "editor/calls/blocks.h"

namespace editor {

#pragma pack(push, 1)

/// The part-length words, the numbers, the letters and the texts of one object, with room for `TextRoom`
/// bytes of texts. A fetch needs `clearTexts` first, which asks the runtime for all of them; a store
/// states only the texts that there are, since the runtime keeps as much room as the block states.
template <std::size_t HeaderWords, typename Layout, typename Attributes, std::size_t TextRoom>
struct DefinitionBlock {
    static constexpr std::size_t kTextRoom = TextRoom;
    static constexpr std::size_t kTextCount = HeaderWords - kFirstTextWord;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[HeaderWords]{sizeof lengths, sizeof(Layout), sizeof(Attributes), 0};
    Layout layout{};
    Attributes attributes{};
    std::array<char, TextRoom> texts{};

    /// Empties the texts, and asks for all of them with the next fetch.
    void clearTexts() {
        std::ranges::fill(textLengths(), 0);
        lengths[kTextsLengthWord] = TextRoom;
        texts.fill(0);
    }
    std::span<std::uint16_t> textLengths() { return std::span(lengths).subspan(kFirstTextWord); }
    std::span<const std::uint16_t> textLengths() const { return std::span(lengths).subspan(kFirstTextWord); }
    /// The length of the texts as the header states it, within the room.
    std::size_t textsLength() const { return std::min<std::size_t>(lengths[kTextsLengthWord], TextRoom); }
    /// States the length of the texts, which must lie within the room.
    void setTextsLength(std::size_t length) {
        lengths[kTextsLengthWord] = static_cast<std::uint16_t>(length);
    }
    /// Whether the texts that the header counts all lie within the room: a get call copies only what fits,
    /// and keeps the stored lengths.
    bool holdsAllTexts() const {
        std::size_t counted = 0;
        for (const std::uint16_t each : textLengths()) counted += each;
        return counted <= textsLength();
    }
    std::string_view text(std::size_t index) const { return TextAt(textLengths(), texts, index); }
    bool setText(std::size_t index, std::string_view value) {
        if (!ReplaceText(textLengths(), texts, index, value)) return false;
        std::size_t total = 0;
        for (const std::uint16_t each : textLengths()) total += each;
        setTextsLength(total);
        return true;
    }

    /// The record as the runtime gave it: from the part-length words to the end of its texts.
    std::span<const std::uint8_t> record() const {
        const std::size_t length = kFixed + textsLength();
        return {reinterpret_cast<const std::uint8_t*>(lengths), length};
    }
    /// Takes a record written from a block of this kind. False, with nothing changed, when it is not one or
    /// would not fit.
    bool takeRecord(std::span<const std::uint8_t> record) {
        if (record.size() < kFixed || record.size() > kFixed + TextRoom) return false;
        std::uint16_t header[3];
        std::memcpy(header, record.data(), sizeof header);
        if (header[0] != sizeof lengths || header[1] != sizeof(Layout) || header[2] != sizeof(Attributes))
            return false;
        std::uint16_t stated[HeaderWords];
        std::memcpy(stated, record.data(), sizeof stated);
        std::size_t textTotal = 0;
        for (std::size_t index = kFirstTextWord; index < HeaderWords; ++index) textTotal += stated[index];
        if (kFixed + stated[kTextsLengthWord] != record.size() || textTotal > stated[kTextsLengthWord])
            return false;
        *this = {};
        std::memcpy(lengths, record.data(), record.size());
        return true;
    }

private:
    static constexpr std::size_t kFixed = sizeof lengths + sizeof(Layout) + sizeof(Attributes);
};

#pragma pack(pop)

using FieldWorkBlock =
    DefinitionBlock<4 + runtime::kFieldTextCount, runtime::FieldLayout, runtime::FieldAttributes, 11000>;
using StaticWorkBlock = DefinitionBlock<5, runtime::StaticLayout, runtime::StaticAttributes, 3000>;
/// Room for 50 member ids and a title.
using GroupWorkBlock = DefinitionBlock<6, runtime::GroupLayout, runtime::GroupAttributes, 180>;
/// The member ids and what may follow them: a file's name, or the tables of initial values.
using RepeatWorkBlock = DefinitionBlock<5, runtime::RepeatLayout, runtime::RepeatAttributes, 500>;

inline constexpr std::size_t kMostGroupMembers = 50;
/// A repeat group whose rows come from a file has as many as it needs.
inline constexpr std::int16_t kFileRepeatRows = 999;

class ObjectBlock;

/// Tells the user, in a box of the title, that a group whose block holds it only in part is left as it is:
/// stored again from the block, it would lose the rest of its member ids or of its title.
void TellGroupHeldInPart(std::string_view title);

/// Whether the block holds the whole of its group; when it does not, the user is told so.
template <typename Block>
bool HoldsWholeGroup(const Block& block, std::string_view title) {
    if (block.holdsAllTexts()) return true;
    TellGroupHeldInPart(title);
    return false;
}

/// The length of a repeat group's texts as their own words state it: its member ids, the first
/// `membersLength` bytes of `texts`, and behind them a file's name or the tables of first values (a count
/// and a length for each member, then the values). Tables whose counts and lengths lie beyond `texts`
/// reach past them, unless nothing but zeros follows the ids.
std::size_t RepeatTextsLength(std::span<const std::uint8_t> texts, std::size_t membersLength);

/// Whether texts of `room` bytes hold the whole of repeat group `id` as the work panel stores it. The get
/// call copies the texts only as far as a block has room, and says nothing of the rest: the group is
/// fetched again, into room enough for any table's counts and lengths, and the length that its texts take
/// is measured against the room. Stored again from a block that holds it only in part, a group would lose
/// the rest of its first values. False too when the panel has no such group. Selects the work window.
bool HoldsWholeRepeatGroup(std::int16_t id, std::size_t room);

/// Whether the block, the property list's or the editor's own, holds the whole of the repeat group that it
/// was fetched with.
bool HoldsWholeRepeatGroup(const ObjectBlock& block);
inline bool HoldsWholeRepeatGroup(const RepeatWorkBlock& block) {
    return block.holdsAllTexts() && HoldsWholeRepeatGroup(block.layout.id, RepeatWorkBlock::kTextRoom);
}

/// Tells the user, in a box of the title, that a repeat group whose block holds it only in part is left as
/// it is.
void TellRepeatHeldInPart(std::string_view title);

/// Whether the block holds the whole of its repeat group; when it does not, the user is told so.
template <typename Block>
bool HoldsWholeRepeat(const Block& block, std::string_view title) {
    if (HoldsWholeRepeatGroup(block)) return true;
    TellRepeatHeldInPart(title);
    return false;
}

}  // namespace editor
