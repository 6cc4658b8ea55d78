#include "runtime/core/items/groups.h"

#include "runtime/core/base/code_page.h"
#include "runtime/core/items/frames.h"
#include "runtime/fields/table/tab_order.h"

namespace runtime {
namespace {

using hooks::TreeChange;

constexpr std::int16_t kHighestAutomaticId = 500;
constexpr std::size_t kTextCount = TextCountOf(kGroupShape);

RecordWalk walk;

Group GroupNamedBy(Panel panel, Record definition) {
    return {panel, NumbersOf<GroupLayout>(definition).id};
}

[[nodiscard]] bool TieMembers(Group group) {
    const std::vector<Field> members = group.members();
    for (const Field member : members) member.layout().groupId = group.id();
    return BringTogetherInTabOrder(members);
}

[[nodiscard]] bool Store(Group group, TreeChange change, Record definition) {
    const Region section = group.panel().section(Section::Groups);
    const Position position = PositionOf(NumbersOf<GroupLayout>(definition));
    const std::size_t offset = group ? group.offset() : InsertionPoint<GroupLayout>(section, position);
    const bool hadMembers = group.layout().memberCount != 0;

    const RecordShape shape = ShapeToHoldTexts(definition, kGroupShape);
    const Record stored = StoreDefinition(section, offset, change, definition, shape);
    if (!stored) return false;
    common::Overlay<GroupLayout>(stored.part(Part::Numbers)).id = group.id();
    return hadMembers || TieMembers(group);
}

void ShowChange(Group group, const GroupFrame& before) {
    const GroupFrame after = FrameOf(group);
    const bool oldFrameStays = before.border == after.border && before.color == after.color && !before.title;
    if (!oldFrameStays) EraseGroupFrame(group, before);
    if (CurrentWindow().drawsDefinitionsAtOnce() && (!oldFrameStays || after.color != 0 || after.title)) {
        DrawGroupFrame(group);
    }
}

/// The record as the program reads it. Older records and blocks do not state the length of the member list.
RecordCopy InProgramForm(Group group) {
    const Record stored = group.record();
    RecordCopy copy(stored, ShapeToHold(stored.shape(), kGroupShape));
    const Record record = copy.record();
    if (stored.textOffset(kTextCount) == 0)
        record.setExtraWord(kMemberListText, group.memberIds().size() * kWordSize);
    AnsiToOemText(record.text(kGroupTitleText), record.text(kGroupTitleText));
    return copy;
}

Result GetGroup(Group group, Record block) {
    if (!group) return Result::Failed;
    const RecordCopy stored = InProgramForm(group);
    const Record source = stored.record();

    CopyFixedParts(block, source);
    if (AsksForAllTexts(block, kTextCount)) {
        CopyAllTexts(block, source, kTextCount);
    } else {
        // The title comes right behind the members that there are, not where the block expects it.
        const std::size_t copied =
            common::CopyClipped(block.text(kMemberListText), source.text(kMemberListText));
        common::CopyClipped(
            common::Slice(block.part(Part::Variable), copied, block.extraWord(kGroupTitleText)),
            source.text(kGroupTitleText));
    }
    return Result::Ok;
}

}  // namespace

std::optional<std::int16_t> NextFreeGroupId(Panel panel) {
    return LowestFreeId<Group>(panel, kHighestAutomaticId);
}

Result SetGroup(Panel panel, Record definition) {
    Group group = GroupNamedBy(panel, definition);
    if (group.id() == 0) group = {panel, NextFreeGroupId(panel).value_or(0)};
    if (group.id() == 0 || !AcceptsItems(panel)) return Result::Failed;

    const TreeChange change = group ? TreeChange::Changed : TreeChange::Added;
    const GroupFrame before = FrameOf(group);
    const ObjectBackup backup(panel.object());
    if (!Store(group, change, definition)) {
        backup.restore();
        return Result::NoMemory;
    }
    ShowChange(group, before);
    hooks::TreeGroupChanged(group, change);
    return Result::Ok;
}

void DeleteGroup(Group group) {
    if (!group) return;
    hooks::TreeGroupChanged(group, TreeChange::Deleted);
    EraseGroupFrame(group, FrameOf(group));
    for (const Field member : group.members()) member.layout().groupId = 0;
    group.panel().section(Section::Groups).eraseRecord(group.offset());
}

Result OnSetGroupDef(ParameterBlock block) {
    const RecordCopy copy{Record(block)};
    const common::Bytes title = copy.record().text(kGroupTitleText);
    OemToAnsiText(title, title);
    return SetGroup(CurrentPanel(), copy.record());
}

Result OnGetGroupDef(ParameterBlock block) {
    return GetGroup(GroupNamedBy(CurrentPanel(), Record(block)), Record(block));
}

Result OnGetNextGroupDef(ParameterBlock block) {
    const Region section = CurrentPanel().section(Section::Groups);
    walk.restartIfAsked(block);
    const auto offset = walk.next(section);
    if (!offset) return Result::Failed;
    return GetGroup(GroupNamedBy(CurrentPanel(), section.recordAt(*offset)), Record(block));
}

Result OnDeleteGroup(ParameterBlock block) {
    DeleteGroup(GroupNamedBy(CurrentPanel(), Record(block)));
    return Result::Ok;
}

}  // namespace runtime
