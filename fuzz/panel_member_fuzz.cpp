// Members of a panel file. Once the check has passed one, the runtime trusts every length in it.
#include <cassert>

#include "runtime/core/records/groups.h"
#include "runtime/core/records/menu.h"
#include "runtime/core/records/record_chain.h"
#include "runtime/core/records/static_item.h"
#include "runtime/core/store/member_check.h"

namespace {

using namespace runtime;

// One record is read by its stated shape: the whole record must fit its bytes, then each part is
// overlaid with its type. Letters is void for kinds whose letters are not overlaid here. No extra
// text may be longer than the variable part it comes from.
template <typename Numbers, typename Letters>
void ReadRecord(Record record) {
    assert(record.shape().recordLength() <= record.bytes().size());
    common::Overlay<Numbers>(record.part(Part::Numbers));
    if constexpr (!std::is_void_v<Letters>) common::Overlay<Letters>(record.part(Part::Letters));
    for (std::size_t text = 0; text < record.extraWordCount(); ++text) {
        assert(record.text(text).size() <= record.part(Part::Variable).size());
    }
}

template <typename Numbers, typename Letters = void>
void ReadChain(common::Bytes chain) {
    for (const std::size_t offset : RecordOffsets(chain))
        ReadRecord<Numbers, Letters>(RecordAt(chain, offset));
}

/// Reads a sound panel as the runtime does, which overlays its records on their parts.
void ReadPanel(common::Bytes member) {
    const auto head = common::Load<DefinitionHead>(member);
    std::size_t offset = sizeof head;
    std::array<common::Bytes, kSectionCount> sections;
    for (std::size_t index = 0; index < kSectionCount; ++index) {
        // The stated lengths are used as they are, since IsSoundPanel has accepted them; subspan
        // makes no check of its own in an ordinary build.
        sections[index] = member.subspan(offset, head.sectionLengths[index]);
        offset += head.sectionLengths[index];
    }
    const auto section = [&](Section which) { return sections[static_cast<std::size_t>(which)]; };

    ReadRecord<PanelGeometry, PanelProperties>(Record(section(Section::Header)));
    ReadChain<StaticLayout>(section(Section::Statics));
    ReadChain<RepeatLayout>(section(Section::RepeatGroups));
    ReadChain<GroupLayout>(section(Section::Groups));

    const common::Bytes fields = section(Section::Fields);
    for (const std::size_t at : RecordOffsets(fields)) {
        const Record field = RecordAt(fields, at);
        // Occurrence copies are read no further than the field head, so the full layout and
        // attributes are overlaid only on records below the first copy occurrence.
        if (common::Overlay<FieldHead>(field.part(Part::Numbers)).occurrence < kFirstCopyOccurrence) {
            ReadRecord<FieldLayout, FieldAttributes>(field);
        }
    }
    for (const std::int16_t entry : WordList(section(Section::FieldIndex)).toVector()) {
        // An index entry is the record's offset plus one, and 0 means no record. It goes through
        // an unsigned word so that large offsets stay positive: the entry -32768 becomes 32768 and
        // leads to offset 32767.
        const auto start = static_cast<std::uint16_t>(entry);
        if (start != 0) assert(RecordAt(fields, start - 1u));
    }
}

void ReadMenu(common::Bytes member) {
    const auto length = common::Load<std::uint16_t>(member);
    // The record keeps the last bytes of the menu head, as many as an ObjectHead has, and ends at
    // the length in the member's first word.
    const Record record(common::Slice(member.first(length), sizeof(MenuHead) - sizeof(ObjectHead)));
    ReadRecord<MenuNumbers, MenuLetters>(record);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    common::ByteBuffer member(data, data + size);
    if (IsSoundPanel(member)) ReadPanel(member);
    if (IsSoundMenu(member)) ReadMenu(member);
    (void)IsSoundChain(member, kOccurrenceShape);
    return 0;
}
