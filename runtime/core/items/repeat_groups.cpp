#include "runtime/core/items/repeat_groups.h"

#include "runtime/core/items/frames.h"
#include "runtime/core/items/repeat_layout.h"
#include "runtime/core/repeat/buffer_slots.h"
#include "runtime/core/repeat/file_rows.h"
#include "runtime/fields/table/field_table.h"

namespace runtime {
namespace {

using hooks::TreeChange;

constexpr std::int16_t kHighestAutomaticId = 100;

RepeatGroup RepeatGroupNamedBy(Panel panel, Record definition) {
    return {panel, NumbersOf<RepeatLayout>(definition).id};
}

/// The initial values or the file's name.
common::Bytes BehindMemberList(Record record) {
    return common::Slice(record.part(Part::Variable), record.extraWord(kMemberListText));
}

void SetRepeatIdOfScrollBars(RepeatGroup group, std::int16_t id) {
    for (const FieldId bar : {group.layout().verticalScrollBar, group.layout().horizontalScrollBar}) {
        Field(group.panel(), bar).layout().repeatId = id;
    }
}

[[nodiscard]] bool Store(RepeatGroup group, TreeChange change, Record definition) {
    const Region section = group.panel().section(Section::RepeatGroups);
    const std::size_t offset = group ? group.offset() : section.bytes().size();
    const RecordShape shape = ShapeToHold(definition.shape(), kRepeatGroupShape);
    const Record stored = StoreDefinition(section, offset, change, definition, shape);
    if (!stored) return false;

    auto& layout = common::Overlay<RepeatLayout>(stored.part(Part::Numbers));
    layout.id = group.id();
    layout.rows = std::max<int>(layout.rows, 1);
    if (layout.columns < 1 || RowFileNameOf(group)) layout.columns = 1;
    return true;
}

void ShowChange(RepeatGroup group, TreeChange change, BorderType borderBefore) {
    if (!CurrentWindow().drawsDefinitionsAtOnce()) return;
    if (change == TreeChange::Added || group.attributes().border != borderBefore) {
        EraseRepeatGroupFrame(group, borderBefore);
        DrawRepeatGroupFrame(group);
    } else {
        RedisplayRepeatGroup(group);
    }
}

std::vector<Field> OccurrenceCopiesOf(RepeatGroup group) {
    std::vector<Field> copies = AllFieldRecordsOf(group.panel());
    std::erase_if(copies, [group](Field field) {
        // A copy whose member has been deleted no longer knows its group.
        const bool belongs =
            field ? RepeatGroupOf(field) == group : group.memberIds().placeOf(field.head().baseId) != 0;
        return !field.isCopy() || !belongs;
    });
    return copies;
}

}  // namespace

std::optional<std::int16_t> NextFreeRepeatGroupId(Panel panel) {
    return LowestFreeId<RepeatGroup>(panel, kHighestAutomaticId);
}

Result SetRepeatGroup(Panel panel, Record definition) {
    RepeatGroup group = RepeatGroupNamedBy(panel, definition);
    if (group.id() == 0) group = {panel, NextFreeRepeatGroupId(panel).value_or(0)};
    if (group.id() == 0 || !AcceptsItems(panel)) return Result::Failed;

    const TreeChange change = group ? TreeChange::Changed : TreeChange::Added;
    const BorderType borderBefore = group.attributes().border;
    const bool needsLayout = group.layout().memberCount == 0;
    const ObjectBackup backup(panel.object());
    if (!Store(group, change, definition) || (needsLayout && !LayOutRepeatGroup(group))) {
        backup.restore();
        return Result::NoMemory;
    }
    SetRepeatIdOfScrollBars(group, group.id());

    if (needsLayout) {
        for (const Field copy : OccurrenceCopiesOf(group)) hooks::TreeFieldChanged(copy, TreeChange::Added);
    }
    ShowChange(group, change, borderBefore);
    hooks::TreeRepeatChanged(group, change);
    return Result::Ok;
}

void DeleteRepeatGroup(RepeatGroup group) {
    if (!group) return;
    hooks::TreeRepeatChanged(group, TreeChange::Deleted);
    EraseRepeatGroupFrame(group, group.attributes().border);
    for (const Field copy : OccurrenceCopiesOf(group)) DeleteField(copy);
    for (const Field member : group.members()) member.layout().repeatId = 0;
    SetRepeatIdOfScrollBars(group, 0);
    ReleaseBufferSlot(group);
    group.panel().section(Section::RepeatGroups).eraseRecord(group.offset());
}

std::optional<std::string> RowFileNameOf(RepeatGroup group) {
    const common::Bytes bytes = BehindMemberList(group.record());
    const auto reference = common::Load<RepeatFileReference>(bytes);
    if (reference.mark != RepeatFileReference::kMark) return std::nullopt;
    const std::size_t length =
        std::min(common::AsLength(reference.nameLength), RepeatFileReference::kLongestName);
    return std::string(common::Trimmed(common::AsText(common::Slice(bytes, sizeof reference, length))));
}

Result OnSetRepeatGroupDef(ParameterBlock block) {
    return SetRepeatGroup(CurrentPanel(), Record(block));
}

Result OnGetRepeatGroupDef(ParameterBlock block) {
    const Record target(block);
    const Record stored = RepeatGroupNamedBy(CurrentPanel(), target).record();
    if (!stored) return Result::Failed;

    CopyFixedParts(target, stored);
    if (AsksForAllTexts(target, TextCountOf(kRepeatGroupShape))) {
        // Unlike the other get codes, this one leaves the length of the caller's area as it is.
        target.copyPartFrom(stored, Part::Variable);
        target.setExtraWord(kMemberListText, stored.extraWord(kMemberListText));
    } else {
        common::CopyClipped(target.text(kMemberListText), stored.text(kMemberListText));
        common::CopyClipped(BehindMemberList(target), BehindMemberList(stored));
    }
    return Result::Ok;
}

Result OnDeleteRepeatGroup(ParameterBlock block) {
    DeleteRepeatGroup(RepeatGroupNamedBy(CurrentPanel(), Record(block)));
    return Result::Ok;
}

}  // namespace runtime
