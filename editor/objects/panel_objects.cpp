#include "editor/objects/panel_objects.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/entry/editor_state.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/items/groups.h"
#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/items/statics.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/definition_block.h"
#include "runtime/core/view/hit_testing.h"

namespace editor {
namespace {

using runtime::BorderType;
using runtime::ControlType;
using runtime::Protection;

WorkBlocks blocks;

runtime::Panel EditedPanel() {
    SelectWorkWindow();
    return runtime::CurrentPanel();
}

std::int16_t CellWidth() {
    return std::max<std::int16_t>(Editor().panel.geometry.cellWidth, 1);
}

std::int16_t CellHeight() {
    return std::max<std::int16_t>(Editor().panel.geometry.cellHeight, 1);
}

/// The cells that a width or height in tenths reaches into.
int CellsCovered(int tenths) {
    return std::max((tenths + 9) / 10, 1);
}

bool Contains(const ObjectArea& area, int row, int column, int extraRows = 0) {
    return row >= area.row && row < area.row + CellsCovered(area.height) + extraRows &&
           column >= area.column && column < area.column + CellsCovered(area.width);
}

/// The field ids of a group's or repeat group's block.
std::vector<runtime::FieldId> MemberIdsOf(std::string_view ids, std::int16_t count) {
    std::vector<runtime::FieldId> members(std::min<std::size_t>(common::AsLength(count), ids.size() / 2));
    std::memcpy(members.data(), ids.data(), members.size() * sizeof(runtime::FieldId));
    return members;
}

/// How many member ids a group's block holds beside its title.
std::size_t MemberIdRoom(const GroupWorkBlock& group) {
    const std::size_t title = group.text(runtime::kGroupTitleText).size();
    return std::min(
        kMostGroupMembers,
        (GroupWorkBlock::kTextRoom - std::min(title, GroupWorkBlock::kTextRoom)) / sizeof(runtime::FieldId));
}

/// Puts the member ids into the group's block, as many as it holds beside the title, and states their
/// count: a count beyond the ids stored would have the title's letters read as ids.
void SetMemberIds(GroupWorkBlock& group, std::vector<runtime::FieldId> members) {
    members.resize(std::min(members.size(), MemberIdRoom(group)));
    std::string ids(members.size() * sizeof(runtime::FieldId), '\0');
    std::memcpy(ids.data(), members.data(), ids.size());
    const bool stored = group.setText(runtime::kMemberListText, ids);
    group.layout.memberCount = static_cast<std::int16_t>(stored ? members.size() : 0);
}

void StoreField(FieldWorkBlock& field) {
    Issue(FunctionCode::SetFieldDef, field);
}

/// Deletes the field and stores it again at its new place, so that it takes its place in the field order.
void MoveField(runtime::FieldId id, int rows, int columns) {
    FieldWorkBlock& field = blocks.field;
    if (!FetchField(id, field)) return;
    Issue(FunctionCode::DeleteField, field);
    field.layout.head.row = static_cast<std::int16_t>(field.layout.head.row + rows);
    field.layout.head.column = static_cast<std::int16_t>(field.layout.head.column + columns);
    field.layout.head.tabNumber = 0;
    StoreField(field);
}

/// What follows a repeat group's member ids, kept by member so that a change of members cannot hand one
/// member's initial values to another.
struct RepeatExtra {
    struct MemberValues {
        std::int16_t count = 0;
        std::int16_t length = 0;
        std::string values;
    };
    /// A file that holds the rows, or nothing.
    std::string fileName;
    bool hasFile = false;
    bool hasValues = false;
    std::map<runtime::FieldId, MemberValues> values;
};

/// Where the tables of initial values lie behind a member list of `idLength` bytes: a count for each member,
/// then a length for each, then the values.
struct ValueTables {
    std::size_t counts;
    std::size_t lengths;
    std::size_t values;
};

constexpr ValueTables ValueTablesBehind(std::size_t idLength) {
    return {idLength, 2 * idLength, 3 * idLength};
}

RepeatExtra SaveRepeatExtra(const RepeatWorkBlock& repeat) {
    RepeatExtra extra;
    const std::string_view area(repeat.texts.data(), repeat.textsLength());
    const common::ConstBytes bytes = common::AsBytes(area);
    const std::size_t idLength =
        std::min<std::size_t>(repeat.textLengths()[runtime::kMemberListText], area.size());
    if (area.size() <= idLength) return extra;
    const std::vector<runtime::FieldId> ids =
        MemberIdsOf(area.substr(0, idLength), repeat.layout.memberCount);
    const auto reference = common::Load<runtime::RepeatFileReference>(bytes, idLength);
    if (reference.mark == runtime::RepeatFileReference::kMark) {
        extra.hasFile = true;
        extra.fileName = std::string(area.substr(std::min(area.size(), idLength + sizeof reference),
                                                 common::AsLength(reference.nameLength)));
        return extra;
    }
    extra.hasValues = true;
    const ValueTables tables = ValueTablesBehind(idLength);
    std::size_t offset = tables.values;
    for (std::size_t member = 0; member < ids.size(); ++member) {
        const std::size_t word = member * runtime::kWordSize;
        RepeatExtra::MemberValues values{.count = common::Load<std::int16_t>(bytes, tables.counts + word),
                                         .length = common::Load<std::int16_t>(bytes, tables.lengths + word)};
        const std::size_t size =
            common::AsLength(std::max(0, int{values.count}) * std::max(0, int{values.length}));
        if (offset < area.size()) values.values = std::string(area.substr(offset, size));
        values.values.resize(size, ' ');
        offset += size;
        extra.values[ids[member]] = std::move(values);
    }
    // Counts and lengths of nothing, as a block read whole brings behind the ids, carry no values.
    if (std::ranges::all_of(extra.values, [](const auto& each) { return each.second.values.empty(); }))
        return {};
    return extra;
}

/// Puts the member ids and what followed them back into the block, each member's values with it.
void RestoreRepeatExtra(RepeatWorkBlock& repeat, const std::vector<runtime::FieldId>& members,
                        const RepeatExtra& extra) {
    std::string area = runtime::WordsAsText(members);
    const std::size_t idLength = area.size();
    if (extra.hasFile) {
        const runtime::RepeatFileReference reference{
            .mark = runtime::RepeatFileReference::kMark,
            .nameLength = static_cast<std::int16_t>(extra.fileName.size())};
        area += std::string(common::AsText(common::BytesOf(reference))) + extra.fileName;
        repeat.layout.rows = kFileRepeatRows;
        repeat.layout.bufferSlot = 0;
    } else if (extra.hasValues) {
        std::vector<std::int16_t> counts(members.size()), lengths(members.size());
        std::string values;
        for (std::size_t member = 0; member < members.size(); ++member) {
            const auto found = extra.values.find(members[member]);
            if (found == extra.values.end()) continue;
            if (ValueTablesBehind(idLength).values + values.size() + found->second.values.size() >
                repeat.kTextRoom)
                break;
            counts[member] = found->second.count;
            lengths[member] = found->second.length;
            values += found->second.values;
        }
        area += runtime::WordsAsText(counts) + runtime::WordsAsText(lengths) + values;
        area.resize(std::max(area.size(), repeat.kTextRoom), ' ');
    }
    area.resize(std::min(area.size(), repeat.kTextRoom));
    std::ranges::fill(repeat.texts, 0);
    std::ranges::copy(area, repeat.texts.begin());
    repeat.setTextsLength(area.size());
    repeat.textLengths()[runtime::kMemberListText] = static_cast<std::uint16_t>(idLength);
    repeat.layout.memberCount = static_cast<std::int16_t>(members.size());
    repeat.layout.top = 0;
    repeat.layout.horizontalOffset = 0;
}

ObjectArea GroupArea(const runtime::GroupLayout& layout) {
    return {layout.row, layout.column, layout.width, layout.height};
}

ObjectArea RepeatArea(const runtime::RepeatLayout& layout) {
    return {layout.row, layout.column, layout.width, layout.height};
}

struct GroupMembers {
    std::vector<runtime::FieldId> members;
    /// The repeat group of a member that has one, or 0.
    std::int16_t repeatId = 0;
};

bool Lists(const std::vector<runtime::FieldId>& ids, runtime::FieldId id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The fields whose top-left cell lies in the group's area, in field order, at most `most` of them. The
/// members that the group lists already (`kept`) are taken first, so that a field coming into a full group
/// does not push one of them out; the others join while there is room.
GroupMembers CollectGroupFields(const ObjectArea& area, std::size_t most,
                                const std::vector<runtime::FieldId>& kept = {}) {
    std::vector<runtime::Field> inside;
    for (const runtime::Field field : runtime::FieldsOf(EditedPanel())) {
        if (field.isCopy() || field.layout().head.occurrence > 1) continue;
        if (Contains(area, field.head().row, field.head().column)) inside.push_back(field);
    }
    std::vector<runtime::FieldId> taken;
    for (const bool listed : {true, false}) {
        for (const runtime::Field field : inside) {
            if (taken.size() < most && Lists(kept, field.id()) == listed) taken.push_back(field.id());
        }
    }
    GroupMembers found;
    for (const runtime::Field field : inside) {
        if (!Lists(taken, field.id())) continue;
        found.members.push_back(field.id());
        if (field.layout().repeatId != 0) found.repeatId = field.layout().repeatId;
    }
    return found;
}

struct RepeatMembers {
    std::vector<runtime::FieldId> members;
    runtime::FieldId verticalScrollBar = 0;
    runtime::FieldId horizontalScrollBar = 0;
};

/// The bytes of a repeat group's member area that a member takes: its id, and where initial values follow
/// the ids, its count, its length and its values.
std::size_t MemberRoom(const RepeatExtra& extra, runtime::FieldId id) {
    if (!extra.hasValues) return sizeof id;
    const auto values = extra.values.find(id);
    return 3 * sizeof id + (values == extra.values.end() ? 0 : values->second.values.size());
}

/// The members, in field order, as many as the member area holds beside what follows their ids. The
/// members that the repeat group has already (`kept`) come first, with their values; the fields that come
/// into its area join while there is room for them, and once one finds none, those after it stay out.
RepeatMembers CollectRepeatMembers(const ObjectArea& area, const RepeatExtra& extra,
                                   const std::vector<runtime::FieldId>& kept) {
    RepeatMembers found;
    std::vector<runtime::FieldId> inside;
    for (const runtime::Field field : runtime::FieldsOf(EditedPanel())) {
        if (field.isCopy()) continue;
        const bool isHorizontal = field.is(ControlType::HorizontalScrollBar);
        if (!Contains(area, field.head().row, field.head().column, isHorizontal ? 1 : 0)) continue;
        if (field.is(ControlType::VerticalScrollBar)) {
            found.verticalScrollBar = field.id();
        } else if (isHorizontal) {
            found.horizontalScrollBar = field.id();
        } else if (!field.is(ControlType::ListBox)) {
            inside.push_back(field.id());
        }
    }
    std::size_t room = RepeatWorkBlock::kTextRoom;
    if (extra.hasFile) room -= std::min(room, 2 * sizeof(std::int16_t) + extra.fileName.size());
    std::vector<runtime::FieldId> taken;
    for (const runtime::FieldId id : inside) {
        if (!Lists(kept, id) || MemberRoom(extra, id) > room) continue;
        room -= MemberRoom(extra, id);
        taken.push_back(id);
    }
    for (const runtime::FieldId id : inside) {
        if (Lists(kept, id)) continue;
        if (MemberRoom(extra, id) > room) break;
        room -= MemberRoom(extra, id);
        taken.push_back(id);
    }
    std::ranges::copy_if(inside, std::back_inserter(found.members),
                         [&](runtime::FieldId id) { return Lists(taken, id); });
    return found;
}

/// A scroll bar of a repeat group runs along its side and takes no input of its own.
void FitScrollBar(runtime::FieldId id, const ObjectArea& area, bool vertical) {
    FieldWorkBlock& field = blocks.field;
    if (id == 0 || !FetchField(id, field)) return;
    Issue(FunctionCode::DeleteField, field);
    if (vertical) {
        field.layout.head.row = area.row;
        field.layout.height = area.height;
    } else {
        field.layout.head.column = area.column;
        field.layout.width = area.width;
    }
    field.attributes.protection = Protection::DisplayOnly;
    field.layout.head.tabNumber = 0;
    StoreField(field);
}

/// Stores a repeat group taken out of the panel with the members that lie in its area now.
void StoreCollectedRepeat(RepeatWorkBlock& repeat, const RepeatExtra& extra) {
    const ObjectArea area = RepeatArea(repeat.layout);
    const RepeatMembers found = CollectRepeatMembers(
        area, extra, MemberIdsOf(repeat.text(runtime::kMemberListText), repeat.layout.memberCount));
    FitScrollBar(found.verticalScrollBar, area, true);
    FitScrollBar(found.horizontalScrollBar, area, false);
    repeat.layout.verticalScrollBar = found.verticalScrollBar;
    repeat.layout.horizontalScrollBar = found.horizontalScrollBar;
    RestoreRepeatExtra(repeat, found.members, extra);
    Issue(FunctionCode::SetRepeatGroupDef, repeat);
}

/// Stores a group taken out of the panel with the members that lie in its area now, and answers the repeat
/// group of a member that has one (0 none). A group that takes no members by its area keeps the list it
/// has, less the fields that are gone.
std::int16_t StoreCollectedGroup(GroupWorkBlock& group) {
    GroupMembers found;
    if (group.attributes.selectType == runtime::GroupSelectType::NoMember) {
        found.members = MemberIdsOf(group.text(runtime::kMemberListText), group.layout.memberCount);
        std::erase_if(found.members, [](runtime::FieldId id) { return !runtime::Field(EditedPanel(), id); });
    } else {
        found =
            CollectGroupFields(GroupArea(group.layout), MemberIdRoom(group),
                               MemberIdsOf(group.text(runtime::kMemberListText), group.layout.memberCount));
    }
    SetMemberIds(group, found.members);
    Issue(FunctionCode::SetGroupDef, group);
    return found.repeatId;
}

/// How far a move takes the objects, in cells.
struct Shift {
    int rows = 0;
    int columns = 0;
};

/// The groups, other than those in `besides`, that take their members by area and list one of the fields
/// or hold one in their area, the field's cell taken `shift` further on. Lists can overlap, while a field
/// is tied to one group only, so the tie alone does not find them.
std::vector<std::int16_t> GroupsMeetingFields(const std::vector<runtime::FieldId>& fields,
                                              const std::vector<std::int16_t>& besides, Shift shift = {}) {
    std::vector<std::int16_t> groups;
    const runtime::Panel panel = EditedPanel();
    for (const runtime::Group group : runtime::Group::allOf(panel)) {
        if (group.attributes().selectType == runtime::GroupSelectType::NoMember ||
            std::ranges::find(besides, group.id()) != besides.end())
            continue;
        const std::vector<runtime::FieldId> listed = group.memberIds().toVector();
        const ObjectArea area = GroupArea(group.layout());
        const bool meets = std::ranges::any_of(fields, [&](runtime::FieldId id) {
            const runtime::Field field(panel, id);
            return id > 0 && field &&
                   (Lists(listed, id) ||
                    Contains(area, field.head().row + shift.rows, field.head().column + shift.columns));
        });
        if (meets) groups.push_back(group.id());
    }
    return groups;
}

/// The groups whose members are collected again after a change of the groups: a group stored afresh ties
/// its members to itself, so every other group that lists one of their fields is stored again too, larger
/// groups before smaller ones, so that each field stays tied to the smallest group that lists it.
std::vector<std::int16_t> GroupsToRefresh(const std::vector<std::int16_t>& groups,
                                          const std::vector<std::int16_t>& besides) {
    std::vector<runtime::FieldId> listed;
    const runtime::Panel panel = EditedPanel();
    for (const std::int16_t id : groups) {
        const std::vector<runtime::FieldId> members = runtime::Group(panel, id).memberIds().toVector();
        listed.insert(listed.end(), members.begin(), members.end());
    }
    std::vector<runtime::Group> all;
    for (const runtime::Group group : runtime::Group::allOf(panel)) {
        if (std::ranges::find(besides, group.id()) != besides.end()) continue;
        const std::vector<runtime::FieldId> members = group.memberIds().toVector();
        const bool overlaps =
            std::ranges::any_of(members, [&](runtime::FieldId member) { return Lists(listed, member); });
        if (overlaps || std::ranges::find(groups, group.id()) != groups.end()) all.push_back(group);
    }
    const auto size = [](const runtime::Group& group) {
        return int{group.layout().width} * int{group.layout().height};
    };
    std::ranges::stable_sort(all, std::greater{}, size);
    std::vector<std::int16_t> ids(all.size());
    std::ranges::transform(all, ids.begin(), &runtime::Group::id);
    return ids;
}

void RefreshGroupsMeeting(const std::vector<std::int16_t>& groups, const std::vector<std::int16_t>& besides) {
    for (const std::int16_t id : GroupsToRefresh(groups, besides)) RefreshGroupMembers(id);
}

constexpr std::string_view kGroupTitle = "Group";

/// Whether the blocks of the groups hold them whole, as they must before a change stores them again from
/// there. The user is told of the first that does not fit.
bool HoldsWholeGroups(const std::vector<std::int16_t>& ids) {
    GroupWorkBlock group;
    return std::ranges::all_of(
        ids, [&](std::int16_t id) { return !FetchGroup(id, group) || HoldsWholeGroup(group, kGroupTitle); });
}

constexpr std::string_view kRepeatTitle = "Repeat group";

/// Whether the blocks of the repeat groups hold them whole, as they must before a change collects their
/// members again and stores them from there. The user is told of the first that does not fit.
bool HoldsWholeRepeats(const std::vector<std::int16_t>& ids) {
    RepeatWorkBlock repeat;
    return std::ranges::all_of(ids, [&](std::int16_t id) {
        return !FetchRepeatGroup(id, repeat) || HoldsWholeRepeat(repeat, kRepeatTitle);
    });
}

/// Whether a move of the group to the area can store again every group that it changes: the group itself,
/// and when its members go along, the groups that they leave or come into; else the repeat group of a
/// field that it collects in its new area. Either way, the repeat groups of its members collect theirs.
bool GroupMoveKeepsGroupsWhole(const GroupWorkBlock& group, const ObjectArea& to, bool movesMembers) {
    std::vector<std::int16_t> changed{group.layout.id}, repeats;
    if (movesMembers) {
        const std::vector<runtime::FieldId> members =
            MemberIdsOf(group.text(runtime::kMemberListText), group.layout.memberCount);
        const Shift shift{to.row - group.layout.row, to.column - group.layout.column};
        const std::vector<std::int16_t> met =
            GroupsToRefresh(GroupsMeetingFields(members, changed, shift), changed);
        changed.insert(changed.end(), met.begin(), met.end());
        const runtime::Panel panel = EditedPanel();
        for (const runtime::FieldId id : members) {
            if (const runtime::Field field(panel, id); field) repeats.push_back(field.layout().repeatId);
        }
    } else {
        repeats.push_back(CollectGroupFields(to, MemberIdRoom(group)).repeatId);
    }
    return HoldsWholeGroups(changed) && HoldsWholeRepeats(repeats);
}

void MoveGroup(GroupWorkBlock& group, const ObjectArea& to, bool movesMembers) {
    const int rows = to.row - group.layout.row, columns = to.column - group.layout.column;
    const std::vector<runtime::FieldId> members =
        MemberIdsOf(group.text(runtime::kMemberListText), group.layout.memberCount);
    Issue(FunctionCode::DeleteGroup, group);
    group.layout.row = to.row;
    group.layout.column = to.column;
    group.layout.width = to.width;
    group.layout.height = to.height;
    GroupWorkBlock kept = group;
    std::vector<std::int16_t> repeats;
    if (movesMembers) {
        for (const runtime::FieldId id : members) {
            MoveField(id, rows, columns);
            if (blocks.field.layout.repeatId != 0) repeats.push_back(blocks.field.layout.repeatId);
        }
        // The groups that the members left or came into; the group itself, stored last, ties them to it.
        const std::vector<std::int16_t> moved{kept.layout.id};
        RefreshGroupsMeeting(GroupsMeetingFields(members, moved), moved);
        Issue(FunctionCode::SetGroupDef, kept);
    } else if (const std::int16_t repeat = StoreCollectedGroup(kept)) {
        repeats.push_back(repeat);
    }
    blocks.group = kept;
    for (const std::int16_t repeat : repeats) RefreshRepeatMembers(repeat);
}

/// The groups whose first cell lies in the area.
std::vector<std::int16_t> GroupsBeginningIn(const ObjectArea& area) {
    std::vector<std::int16_t> groups;
    for (const runtime::Group group : runtime::Group::allOf(EditedPanel())) {
        if (Contains(area, group.layout().row, group.layout().column)) groups.push_back(group.id());
    }
    return groups;
}

/// The members of a repeat group and its scroll bars, which a move of it takes along.
std::vector<runtime::FieldId> FieldsOfRepeat(const RepeatWorkBlock& repeat) {
    std::vector<runtime::FieldId> fields = MemberIdsOf(repeat.text(0), repeat.layout.memberCount);
    fields.insert(fields.end(), {repeat.layout.verticalScrollBar, repeat.layout.horizontalScrollBar});
    return fields;
}

/// Whether a move of the repeat group can store again every group that it changes: a move without a change
/// of size takes along the groups within it, and changes those that its fields leave or come into.
bool RepeatMoveKeepsGroupsWhole(const RepeatWorkBlock& repeat, const ObjectArea& to, bool isPureMove) {
    if (!isPureMove) return true;
    std::vector<std::int16_t> changed = GroupsBeginningIn(RepeatArea(repeat.layout));
    const Shift shift{to.row - repeat.layout.row, to.column - repeat.layout.column};
    const std::vector<std::int16_t> met =
        GroupsToRefresh(GroupsMeetingFields(FieldsOfRepeat(repeat), changed, shift), changed);
    changed.insert(changed.end(), met.begin(), met.end());
    return HoldsWholeGroups(changed);
}

void MoveRepeatGroup(RepeatWorkBlock& repeat, const ObjectArea& to, bool isPureMove) {
    const int rows = to.row - repeat.layout.row, columns = to.column - repeat.layout.column;
    const ObjectArea before = RepeatArea(repeat.layout);
    const RepeatExtra extra = SaveRepeatExtra(repeat);
    const std::vector<runtime::FieldId> members = MemberIdsOf(repeat.text(0), repeat.layout.memberCount);
    Issue(FunctionCode::DeleteRepeatGroup, repeat);
    repeat.layout.row = to.row;
    repeat.layout.column = to.column;
    repeat.layout.width = to.width;
    repeat.layout.height = to.height;
    RepeatWorkBlock kept = repeat;
    if (!isPureMove) {
        StoreCollectedRepeat(kept, extra);
        blocks.repeat = kept;
        return;
    }
    // Every group that lies in it goes along, however many there are.
    const std::vector<std::int16_t> groups = GroupsBeginningIn(before);
    const std::vector<runtime::FieldId> moved = FieldsOfRepeat(kept);
    for (const runtime::FieldId id : moved) MoveField(id, rows, columns);
    // A group that lists the members but lies around or across it stays, and holds the members that are
    // still in its area; one that they came into takes them. The groups within follow, and tie them.
    RefreshGroupsMeeting(GroupsMeetingFields(moved, groups), groups);
    for (const std::int16_t id : groups) {
        GroupWorkBlock& group = blocks.group;
        if (!FetchGroup(id, group)) continue;
        const ObjectArea shifted{static_cast<std::int16_t>(group.layout.row + rows),
                                 static_cast<std::int16_t>(group.layout.column + columns), group.layout.width,
                                 group.layout.height};
        MoveGroup(group, shifted, false);
        // Its members have moved already, with the repeat group's.
        RefreshGroupMembers(id);
    }
    RestoreRepeatExtra(kept, members, extra);
    Issue(FunctionCode::SetRepeatGroupDef, kept);
    blocks.repeat = kept;
}

}  // namespace

WorkBlocks& Objects() {
    return blocks;
}

std::int16_t TenthsAcross(int tenthPixels) {
    return static_cast<std::int16_t>(tenthPixels / CellWidth());
}

std::int16_t TenthsDown(int tenthPixels) {
    return static_cast<std::int16_t>(tenthPixels / CellHeight());
}

ObjectRef HitTestObject(std::int16_t row, std::int16_t column) {
    // Above or left of the panel, where the cursor may go, nothing lies.
    const ObjectRef nothing{.code = kPanelObject};
    if (row < 0 || column < 0) return nothing;
    const runtime::Panel panel = EditedPanel();
    const runtime::Cell cell{row, column};
    runtime::Field field = runtime::FieldAtCell(cell, runtime::HitBy::Cursor);
    if (field && field.occurrence() > 1) field = {};
    runtime::Field image;
    if (field && field.is(ControlType::Image) &&
        panel.properties().flags.has(runtime::PanelFlag::OverlaidIcons)) {
        image = std::exchange(field, runtime::Field());
    }
    if (field) return {.code = field.id()};

    ObjectRef other = nothing;
    runtime::Cell begins;
    if (const runtime::StaticItem item = runtime::StaticAtCell(cell)) {
        other = {.code = kStaticObject, .staticRow = item.layout().row, .staticColumn = item.layout().column};
        begins = runtime::CellOf(item.layout());
    } else if (const runtime::Group group = runtime::GroupAtCell(cell, runtime::GroupFilter::All)) {
        other = {.code = kGroupObject, .groupId = group.id()};
        begins = runtime::CellOf(group.layout());
    } else if (const runtime::RepeatGroup repeat = runtime::RepeatGroupAtCell(cell)) {
        other = {.code = kRepeatGroupObject, .groupId = repeat.id()};
        begins = runtime::CellOf(repeat.layout());
    }
    if (!image) return other;
    const bool beginsBefore = begins.row < image.head().row || begins.column < image.head().column;
    return other.code == kPanelObject || beginsBefore ? ObjectRef{.code = image.id()} : other;
}

ObjectRef EnclosingGroup(ObjectCode kind, std::int16_t row, std::int16_t column) {
    const ObjectRef nothing{.code = kPanelObject};
    if (row < 0 || column < 0) return nothing;
    // Selects the work window, whose panel the lookups read.
    static_cast<void>(EditedPanel());
    const runtime::Cell cell{row, column};
    if (kind == kGroupObject) {
        const runtime::Group group = runtime::GroupAtCell(cell, runtime::GroupFilter::All);
        return group ? ObjectRef{.code = kGroupObject, .groupId = group.id()} : nothing;
    }
    if (kind == kRepeatGroupObject) {
        const runtime::RepeatGroup repeat = runtime::RepeatGroupAtCell(cell);
        return repeat ? ObjectRef{.code = kRepeatGroupObject, .groupId = repeat.id()} : nothing;
    }
    return nothing;
}

bool FetchField(runtime::FieldId id, FieldWorkBlock& block) {
    block = {};
    block.clearTexts();
    block.layout.head.id = id;
    SelectWorkWindow();
    return id > 0 && Call(FunctionCode::GetFieldDef, block) == Result::Ok;
}

bool FetchStatic(std::int16_t row, std::int16_t column, StaticWorkBlock& block, std::int16_t id) {
    block = {};
    block.clearTexts();
    block.layout.id = id;
    block.layout.row = row;
    block.layout.column = column;
    SelectWorkWindow();
    return Call(FunctionCode::GetStaticDef, block) == Result::Ok;
}

bool FetchGroup(std::int16_t id, GroupWorkBlock& block) {
    block = {};
    block.clearTexts();
    block.layout.id = id;
    SelectWorkWindow();
    return id > 0 && Call(FunctionCode::GetGroupDef, block) == Result::Ok;
}

bool FetchRepeatGroup(std::int16_t id, RepeatWorkBlock& block) {
    block = {};
    block.clearTexts();
    block.layout.id = id;
    SelectWorkWindow();
    return id > 0 && Call(FunctionCode::GetRepeatGroupDef, block) == Result::Ok;
}

std::optional<ObjectArea> AreaOf(const ObjectRef& object) {
    const runtime::Panel panel = EditedPanel();
    switch (object.code) {
        case kStaticObject: {
            const runtime::StaticItem item =
                runtime::FindStatic(panel, 0, {object.staticRow, object.staticColumn});
            if (!item) return std::nullopt;
            const runtime::StaticLayout& layout = item.layout();
            return ObjectArea{layout.row, layout.column, layout.width, layout.height};
        }
        case kGroupObject: {
            const runtime::Group group(panel, object.groupId);
            if (!group) return std::nullopt;
            return GroupArea(group.layout());
        }
        case kRepeatGroupObject: {
            const runtime::RepeatGroup group(panel, object.groupId);
            if (!group) return std::nullopt;
            return RepeatArea(group.layout());
        }
        default: {
            const runtime::Field field(panel, object.code);
            if (object.code <= 0 || !field) return std::nullopt;
            return ObjectArea{field.head().row, field.head().column, field.layout().width,
                              field.layout().height};
        }
    }
}

namespace {

std::optional<ObjectRef> InsertStatic(std::int16_t row, std::int16_t column) {
    if (const runtime::StaticItem item = runtime::StaticAtCell({row, column});
        item && runtime::CellOf(item.layout()) == runtime::Cell{row, column})
        return std::nullopt;
    StaticWorkBlock& item = blocks.staticItem;
    item = {};
    item.layout = {.row = row, .column = column, .width = TenthsAcross(320), .height = TenthsDown(160)};
    item.setText(0, "Text");
    Issue(FunctionCode::SetStaticDef, item);
    return ObjectRef{.code = kStaticObject, .staticRow = row, .staticColumn = column};
}

std::optional<ObjectRef> InsertGroup(runtime::Panel panel, std::int16_t row, std::int16_t column) {
    const std::optional<std::int16_t> id = runtime::NextFreeGroupId(panel);
    if (!id) return std::nullopt;
    GroupWorkBlock& group = blocks.group;
    group = {};
    group.layout = {
        .id = *id, .row = row, .column = column, .width = TenthsAcross(400), .height = TenthsDown(160)};
    group.attributes.tabWithin = runtime::YesNo::No;
    group.attributes.selectType = runtime::GroupSelectType::NoMember;
    group.attributes.border = BorderType::Default;
    SetMemberIds(group, {});
    Issue(FunctionCode::SetGroupDef, group);
    return ObjectRef{.code = kGroupObject, .groupId = *id};
}

std::optional<ObjectRef> InsertRepeatGroup(runtime::Panel panel, std::int16_t row, std::int16_t column) {
    const std::optional<std::int16_t> id = runtime::NextFreeRepeatGroupId(panel);
    if (!id) return std::nullopt;
    RepeatWorkBlock& repeat = blocks.repeat;
    repeat = {};
    repeat.layout = {
        .id = *id, .row = row, .column = column, .width = TenthsAcross(400), .height = TenthsDown(160)};
    repeat.attributes.border = BorderType::Default;
    RestoreRepeatExtra(repeat, {}, {});
    Issue(FunctionCode::SetRepeatGroupDef, repeat);
    return ObjectRef{.code = kRepeatGroupObject, .groupId = *id};
}

void SetFieldText(FieldWorkBlock& field, runtime::FieldText which, std::string_view value) {
    field.setText(static_cast<std::size_t>(which), value);
}

/// An entry field, of ten letters.
void StartEntry(FieldWorkBlock& field, ControlType type) {
    field.attributes.controlType = type;
    field.layout.width = TenthsAcross(400);
    field.layout.maximumLength = 10;
    field.layout.programLength = 10;
    field.attributes.border = BorderType::Default;
}

/// A list of five-letter items, of which the program sees the one chosen.
void StartList(FieldWorkBlock& field, ControlType type, std::string_view items) {
    field.attributes.controlType = type;
    field.layout.width = TenthsAcross(800);
    field.layout.height = TenthsDown(800);
    SetFieldText(field, runtime::FieldText::Value, items);
    field.layout.maximumLength = 30;
    field.layout.programLength = 5;
    field.layout.itemLength = 5;
    field.attributes.border = BorderType::Default;
}

/// Gives a new field the starting values of its kind; false for a kind that is not a field.
bool StartField(FieldWorkBlock& field, InsertKind kind) {
    runtime::FieldLayout& layout = field.layout;
    runtime::FieldAttributes& attributes = field.attributes;
    switch (kind) {
        case InsertKind::EntryField: StartEntry(field, ControlType::Drawn); break;
        case InsertKind::SystemEntry: StartEntry(field, ControlType::Edit); break;
        case InsertKind::PushButton:
            attributes.controlType = ControlType::PushButton;
            layout.width = TenthsAcross(320);
            SetFieldText(field, runtime::FieldText::Value, "Ok");
            layout.maximumLength = 2;
            layout.helpKey = runtime::key::kEnter;
            break;
        case InsertKind::RadioButton:
            attributes.controlType = ControlType::RadioButton;
            layout.width = TenthsAcross(560);
            SetFieldText(field, runtime::FieldText::Caption, "Yes");
            break;
        case InsertKind::CheckBox:
            attributes.controlType = ControlType::CheckBox;
            layout.width = TenthsAcross(800);
            SetFieldText(field, runtime::FieldText::Caption, "Option");
            break;
        case InsertKind::ComboBox:
            StartList(field, ControlType::ComboBox, "One  One  Two  ThreeFour Five ");
            attributes.protection = Protection::Protected;
            break;
        case InsertKind::ListBox:
            StartList(field, ControlType::ListBox, "One  Two  ThreeFour Five Six  ");
            break;
        case InsertKind::Image:
            attributes.controlType = ControlType::Image;
            layout.width = TenthsAcross(240);
            layout.height = TenthsDown(224);
            attributes.protection = Protection::DisplayOnly;
            break;
        case InsertKind::VerticalScrollBar:
            attributes.controlType = ControlType::VerticalScrollBar;
            layout.width = TenthsAcross(160);
            layout.height = TenthsDown(800);
            attributes.protection = Protection::Protected;
            break;
        case InsertKind::HorizontalScrollBar:
            attributes.controlType = ControlType::HorizontalScrollBar;
            layout.width = TenthsAcross(800);
            layout.height = TenthsDown(160);
            attributes.protection = Protection::Protected;
            break;
        default: return false;
    }
    return true;
}

std::optional<ObjectRef> InsertField(InsertKind kind, std::int16_t row, std::int16_t column) {
    const runtime::Cell cell{row, column};
    if (const runtime::Field there = runtime::FieldAtCell(cell, runtime::HitBy::Cursor);
        there && runtime::CellOf(there.head()) == cell)
        return std::nullopt;
    FieldWorkBlock& field = blocks.field;
    field = {};
    field.layout.head.row = row;
    field.layout.head.column = column;
    if (!StartField(field, kind)) return std::nullopt;
    if (Call(FunctionCode::SetFieldDef, field) != Result::Ok) return std::nullopt;
    const runtime::FieldId id = runtime::CurrentField().id();
    Issue(FunctionCode::DisplayWindow);
    return ObjectRef{.code = id};
}

}  // namespace

std::optional<ObjectRef> InsertObject(InsertKind kind, std::int16_t row, std::int16_t column) {
    if (row < 0 || column < 0) return std::nullopt;
    // Selects the work window, whose panel the lookups of every kind read.
    const runtime::Panel panel = EditedPanel();
    switch (kind) {
        case InsertKind::Static: return InsertStatic(row, column);
        case InsertKind::Group: return InsertGroup(panel, row, column);
        case InsertKind::RepeatGroup: return InsertRepeatGroup(panel, row, column);
        default: return InsertField(kind, row, column);
    }
}

void DeleteObject(const ObjectRef& object) {
    switch (object.code) {
        case kStaticObject:
            if (FetchStatic(object.staticRow, object.staticColumn, blocks.staticItem))
                Issue(FunctionCode::DeleteStatic, blocks.staticItem);
            return;
        case kGroupObject:
            if (FetchGroup(object.groupId, blocks.group)) Issue(FunctionCode::DeleteGroup, blocks.group);
            return;
        case kRepeatGroupObject:
            if (FetchRepeatGroup(object.groupId, blocks.repeat))
                Issue(FunctionCode::DeleteRepeatGroup, blocks.repeat);
            return;
        default: break;
    }
    FieldWorkBlock& field = blocks.field;
    if (object.code <= 0 || !FetchField(object.code, field)) return;
    const std::int16_t groupId = field.layout.groupId, repeatId = field.layout.repeatId;
    Issue(FunctionCode::DeleteField, field);
    if (groupId != 0) RefreshGroupMembers(groupId);
    if (repeatId != 0) RefreshRepeatMembers(repeatId);
    Issue(FunctionCode::DisplayWindow);
}

bool DeleteKeepsGroupsWhole(const ObjectRef& object) {
    FieldWorkBlock field;
    if (object.code <= 0 || !FetchField(object.code, field)) return true;
    return (field.layout.groupId == 0 || HoldsWholeGroups({field.layout.groupId})) &&
           HoldsWholeRepeats({field.layout.repeatId});
}

void RefreshGroupMembers(std::int16_t groupId) {
    GroupWorkBlock& group = blocks.group;
    // Stored again from a block that holds it only in part, it would lose the rest of its texts.
    if (!FetchGroup(groupId, group) || !group.holdsAllTexts()) return;
    Issue(FunctionCode::DeleteGroup, group);
    static_cast<void>(StoreCollectedGroup(group));
}

void RefreshRepeatMembers(std::int16_t repeatId) {
    RepeatWorkBlock& repeat = blocks.repeat;
    if (!FetchRepeatGroup(repeatId, repeat)) return;
    const RepeatExtra extra = SaveRepeatExtra(repeat);
    Issue(FunctionCode::DeleteRepeatGroup, repeat);
    StoreCollectedRepeat(repeat, extra);
}

namespace {

bool operator==(const ObjectArea& one, const ObjectArea& other) {
    return one.row == other.row && one.column == other.column && one.width == other.width &&
           one.height == other.height;
}

bool DropStatic(const runtime::display::DroppedFrame& dropped, const ObjectArea& to) {
    StaticWorkBlock& item = blocks.staticItem;
    if (!FetchStatic(dropped.staticRow, dropped.staticColumn, item)) return false;
    const ObjectArea before{item.layout.row, item.layout.column, item.layout.width, item.layout.height};
    const ObjectArea after{to.row, to.column, std::max<std::int16_t>(to.width, 1),
                           std::max<std::int16_t>(to.height, 0)};
    if (after == before) return false;
    if (after.row != before.row || after.column != before.column) Issue(FunctionCode::DeleteStatic, item);
    item.layout.row = after.row;
    item.layout.column = after.column;
    item.layout.width = after.width;
    item.layout.height = after.height;
    Issue(FunctionCode::SetStaticDef, item);
    MakeObjectCurrent({.code = kStaticObject, .staticRow = to.row, .staticColumn = to.column});
    return true;
}

/// A group of the same size somewhere else takes its members along, unless it takes no members by its
/// area; any other change collects them again.
bool DropGroup(const runtime::display::DroppedFrame& dropped, const ObjectArea& to) {
    GroupWorkBlock& group = blocks.group;
    if (!FetchGroup(dropped.groupId, group)) return false;
    const ObjectArea before = GroupArea(group.layout);
    if (to == before) return false;
    const bool sameSize = before.width == to.width && before.height == to.height;
    const bool takesByArea = group.attributes.selectType != runtime::GroupSelectType::NoMember;
    const bool movesMembers = sameSize && takesByArea && group.layout.memberCount > 0;
    // Nothing moves unless every group that the move stores again is held whole: the members stay in
    // their group, where it stays.
    if (!GroupMoveKeepsGroupsWhole(group, to, movesMembers)) return false;
    MoveGroup(group, to, movesMembers);
    MakeObjectCurrent({.code = kGroupObject, .groupId = dropped.groupId});
    return true;
}

bool DropRepeatGroup(const runtime::display::DroppedFrame& dropped, const ObjectArea& to) {
    RepeatWorkBlock& repeat = blocks.repeat;
    if (!FetchRepeatGroup(dropped.groupId, repeat)) return false;
    const ObjectArea before = RepeatArea(repeat.layout);
    if (to == before) return false;
    const bool sameSize = before.width == to.width && before.height == to.height;
    const bool isPureMove = sameSize && repeat.layout.memberCount > 0;
    // Moved or sized, it is stored again from its block, after the groups that it takes along: nothing
    // changes unless all of them are held whole.
    if (!HoldsWholeRepeat(repeat, kRepeatTitle) || !RepeatMoveKeepsGroupsWhole(repeat, to, isPureMove))
        return false;
    MoveRepeatGroup(repeat, to, isPureMove);
    MakeObjectCurrent({.code = kRepeatGroupObject, .groupId = dropped.groupId});
    return true;
}

/// The groups and repeat groups in whose areas the field's cell lies, at the place given; a horizontal
/// scroll bar also belongs to the repeat group just above it.
std::pair<std::vector<std::int16_t>, std::vector<std::int16_t>> GroupsHolding(const FieldWorkBlock& field,
                                                                              const ObjectArea& place) {
    const std::int16_t row = place.row, column = place.column;
    const int barRows = field.attributes.controlType == ControlType::HorizontalScrollBar ? 1 : 0;
    std::pair<std::vector<std::int16_t>, std::vector<std::int16_t>> found;
    const runtime::Panel panel = EditedPanel();
    for (const runtime::Group group : runtime::Group::allOf(panel)) {
        if (Contains(GroupArea(group.layout()), row, column)) found.first.push_back(group.id());
    }
    for (const runtime::RepeatGroup repeat : runtime::RepeatGroup::allOf(panel)) {
        if (Contains(RepeatArea(repeat.layout()), row, column, barRows)) found.second.push_back(repeat.id());
    }
    return found;
}

/// Whether the groups and repeat groups that collect their members again after the field goes to its new
/// place are held whole: its own, those whose area it comes into, and the groups that list it.
bool FieldMoveKeepsGroupsWhole(const FieldWorkBlock& field, const ObjectArea& after) {
    auto [groups, repeats] = GroupsHolding(field, after);
    groups.push_back(field.layout.groupId);
    repeats.push_back(field.layout.repeatId);
    std::erase(groups, 0);
    const Shift shift{after.row - field.layout.head.row, after.column - field.layout.head.column};
    const std::vector<std::int16_t> listing = GroupsMeetingFields({field.layout.head.id}, groups, shift);
    groups.insert(groups.end(), listing.begin(), listing.end());
    return HoldsWholeGroups(GroupsToRefresh(groups, {})) && HoldsWholeRepeats(repeats);
}

/// A field moved or resized: the groups and repeat groups that it left and those that it came into
/// collect their members again.
bool DropField(const runtime::display::DroppedFrame& dropped, const ObjectArea& to) {
    if (dropped.item <= 0) return false;
    FieldWorkBlock& field = blocks.field;
    const auto id = static_cast<runtime::FieldId>(dropped.item);
    if (!FetchField(id, field)) return false;
    const ObjectArea before{field.layout.head.row, field.layout.head.column, field.layout.width,
                            field.layout.height};
    const ObjectArea after{to.row, to.column, std::max<std::int16_t>(to.width, 1),
                           std::max<std::int16_t>(to.height, 0)};
    if (after == before) return false;
    std::vector<std::int16_t> groups{field.layout.groupId}, repeats{field.layout.repeatId};
    if (!FieldMoveKeepsGroupsWhole(field, after)) return false;
    if (after.row != before.row || after.column != before.column) {
        Issue(FunctionCode::DeleteField, field);
        field.layout.head.tabNumber = 0;
    }
    field.layout.head.row = after.row;
    field.layout.head.column = after.column;
    field.layout.width = after.width;
    field.layout.height = after.height;
    StoreField(field);
    const auto [groupsNow, repeatsNow] = GroupsHolding(field, after);
    groups.insert(groups.end(), groupsNow.begin(), groupsNow.end());
    repeats.insert(repeats.end(), repeatsNow.begin(), repeatsNow.end());
    for (auto* ids : {&groups, &repeats}) {
        std::erase(*ids, 0);
        std::ranges::sort(*ids);
        ids->erase(std::ranges::unique(*ids).begin(), ids->end());
    }
    const std::vector<std::int16_t> listing = GroupsMeetingFields({id}, groups);
    groups.insert(groups.end(), listing.begin(), listing.end());
    RefreshGroupsMeeting(groups, {});
    for (const std::int16_t repeat : repeats) RefreshRepeatMembers(repeat);
    MakeObjectCurrent({.code = id});
    return true;
}

}  // namespace

bool ApplyDroppedFrame(const runtime::display::DroppedFrame& dropped) {
    const ObjectArea to{dropped.row, dropped.column, dropped.width, dropped.height};
    bool changed = false;
    switch (dropped.item) {
        case kStaticObject: changed = DropStatic(dropped, to); break;
        case kGroupObject: changed = DropGroup(dropped, to); break;
        case kRepeatGroupObject: changed = DropRepeatGroup(dropped, to); break;
        default: changed = DropField(dropped, to); break;
    }
    if (!changed) return false;
    EditorState& editor = Editor();
    editor.cursorRow = to.row;
    editor.cursorColumn = to.column;
    Issue(FunctionCode::DisplayWindow);
    // Its definition has changed under the property list.
    static_cast<void>(LoadCurrentObject());
    return true;
}

}  // namespace editor
