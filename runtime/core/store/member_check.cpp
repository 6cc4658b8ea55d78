/*
 * Decides whether the bytes of a panel or menu member hold together before other code follows the
 * lengths in them. Both checks start from the member's head, cut out the parts it announces and
 * test each record against the least shape its kind may have. Chains are walked by the records'
 * own lengths, so every record is tested before the step to the next.
 */
#include "runtime/core/store/member_check.h"

#include <algorithm>

#include "runtime/core/records/groups.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/records/record_chain.h"
#include "runtime/core/records/static_item.h"

namespace runtime {
namespace {

/// The letters of older statics and repeat groups.
constexpr std::size_t kOldLetterCount = 2;

constexpr RecordShape kLeastPanelHeader{HeaderSize(0), sizeof(PanelGeometry), sizeof(PanelProperties)};
constexpr RecordShape kLeastStatic{HeaderSize(0), sizeof(StaticLayout), kOldLetterCount};
constexpr RecordShape kLeastField{HeaderSize(0), sizeof(FieldLayout), sizeof(FieldAttributes)};
constexpr RecordShape kLeastRepeatGroup{HeaderSize(0), sizeof(RepeatLayout), kOldLetterCount};
constexpr RecordShape kLeastGroup{HeaderSize(0), sizeof(GroupLayout)};

// The length word must equal the bytes at hand: a word of 60 in a section of 40 bytes fails. The
// parts together may be shorter than that, which allows spare bytes behind them.
bool IsSoundRecord(Record record, RecordShape least) {
    const RecordShape shape = record.shape();
    return common::Load<std::uint16_t>(record.bytes()) == record.bytes().size() &&
           shape.recordLength() <= record.bytes().size() &&
           std::ranges::all_of(kParts, [&](Part part) { return shape[part] >= least[part]; });
}

bool AreSoundFields(common::Bytes fields, common::Bytes index) {
    // The chain is checked first, since the offsets below are found by following its lengths.
    if (!IsSoundChain(fields, kOccurrenceShape)) return false;
    const std::vector<std::size_t> offsets = RecordOffsets(fields);

    const auto isWhole = [&](std::size_t offset) {
        const Record record = RecordAt(fields, offset);
        // Later copies of a field may be short records, which the chain check has already covered.
        // Only the others need the full field parts.
        return common::Load<FieldHead>(record.part(Part::Numbers)).occurrence >= kFirstCopyOccurrence ||
               IsSoundRecord(record, kLeastField);
    };
    const auto leadsToRecord = [&](std::uint16_t entry) {
        // An index entry is a record's offset plus 1, and 0 means no record. With records at 0 and
        // 60, the entries 1 and 61 pass and 60 does not, as no record starts at 59.
        return entry == 0 || std::ranges::binary_search(offsets, entry - 1u);
    };
    return std::ranges::all_of(offsets, isWhole) &&
           std::ranges::all_of(WordList(index).toVector(), leadsToRecord);
}

}  // namespace

bool IsSoundChain(common::Bytes chain, RecordShape least) {
    for (std::size_t offset = 0; offset < chain.size();) {
        const Record record = RecordAt(chain, offset);
        // `least` must ask for at least one part that is not empty. A record of no bytes would
        // otherwise pass and leave the offset where it is.
        if (!IsSoundRecord(record, least)) return false;
        offset += record.bytes().size();
    }
    return true;
}

bool IsSoundPanel(common::Bytes member) {
    const auto head = common::Load<DefinitionHead>(member);
    std::array<common::Bytes, kSectionCount> sections;
    std::size_t length = sizeof head;
    for (std::size_t index = 0; index < kSectionCount; ++index) {
        sections[index] = common::Slice(member, length, head.sectionLengths[index]);
        length += head.sectionLengths[index];
    }
    // No section is read before this line has compared the sum of their lengths with the head and
    // the member. Bytes behind the stated length are allowed.
    if (head.sectionCount != kSectionCount || head.length != length || length > member.size()) return false;

    const auto section = [&](Section which) { return sections[static_cast<std::size_t>(which)]; };
    const auto isWordList = [&](Section which) { return section(which).size() % kWordSize == 0; };
    return IsSoundRecord(Record(section(Section::Header)), kLeastPanelHeader) &&
           IsSoundChain(section(Section::Statics), kLeastStatic) &&
           AreSoundFields(section(Section::Fields), section(Section::FieldIndex)) &&
           isWordList(Section::FieldIndex) && isWordList(Section::FieldOrder) &&
           isWordList(Section::TabOrder) && IsSoundChain(section(Section::RepeatGroups), kLeastRepeatGroup) &&
           IsSoundChain(section(Section::Groups), kLeastGroup);
}

bool IsSoundMenu(common::Bytes member) {
    constexpr RecordShape kLeastMenu{HeaderSize(0), sizeof(MenuNumbers), sizeof(MenuLetters)};
    const auto head = common::Load<MenuMemberHead>(member);
    // The order matters: `first` may only be called with a length that lies within the member.
    return head.mark == kMenuMemberMark && head.length <= member.size() &&
           IsSoundRecord(Record(common::Slice(member.first(head.length), sizeof head)), kLeastMenu);
}

}  // namespace runtime
