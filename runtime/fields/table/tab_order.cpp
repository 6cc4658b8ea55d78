#include "runtime/fields/table/tab_order.h"

#include "runtime/fields/table/field_order.h"
#include "runtime/fields/table/id_list.h"

namespace runtime {
namespace {

WordList TabOrderOf(Panel panel) {
    return panel.section(Section::TabOrder).words();
}

/// The nearest field before this one in the field order that has a place in the tab order. A field that
/// is not in the field order counts as its last.
Field PredecessorOf(Field field) {
    const Panel panel = field.panel();
    const int own = AssignFieldNumber(field);
    const int last = static_cast<int>(panel.section(Section::FieldOrder).words().size());
    for (int number = own != 0 ? own - 1 : last; number >= 1; --number) {
        const Field other = FieldWithNumber(panel, number);
        if (GetTabIndex(other) != 0) return other;
    }
    return {};
}

/// The first number from `number` on that neither splits the group nor puts the field ahead of one whose
/// record comes before its own.
int NumberBeyondGroup(Field field, int number, std::int16_t groupId) {
    const auto at = [panel = field.panel()](int index) { return FieldAtTabIndex(panel, index); };
    while (at(number).layout().groupId == groupId || at(number).offset() < field.offset()) ++number;
    return number;
}

int NaturalTabNumber(Field field) {
    const Field predecessor = PredecessorOf(field);
    const int number = GetTabIndex(predecessor) + 1;
    const std::int16_t groupId = predecessor.layout().groupId;
    const bool followsOtherGroup = groupId != 0 && groupId != field.layout().groupId;
    return followsOtherGroup ? NumberBeyondGroup(field, number, groupId) : number;
}

}  // namespace

int GetTabIndex(Field field) {
    return field.id() != 0 ? TabOrderOf(field.panel()).placeOf(field.id()) : 0;
}

Field FieldAtTabIndex(Panel panel, int index) {
    return {panel, TabOrderOf(panel)[index - 1]};
}

int TabOrderLength(Panel panel) {
    return static_cast<int>(TabOrderOf(panel).size());
}

Field EndOfTabRun(Field field, int step, const std::function<bool(Field)>& belongs) {
    const Panel panel = field.panel();
    for (int index = GetTabIndex(field); index >= 1 && index <= TabOrderLength(panel); index += step) {
        const Field next = FieldAtTabIndex(panel, index);
        if (!next) continue;
        if (!belongs(next)) break;
        field = next;
    }
    return field;
}

bool AddToTabOrder(Field field, int tabNumber) {
    if (tabNumber < 1) tabNumber = NaturalTabNumber(field);
    const auto index = static_cast<std::size_t>(tabNumber - 1);
    const WordList order = TabOrderOf(field.panel());
    if (index < order.size() && order[index] == 0) {
        order.set(index, field.id());
    } else if (!InsertIntoIdList(Section::TabOrder, index, field)) {
        return false;
    }
    field.head().tabNumber = static_cast<std::int16_t>(tabNumber);
    return true;
}

void RemoveFromTabOrder(Field field) {
    RemoveFromIdList(Section::TabOrder, field);
    field.head().tabNumber = 0;
}

bool BringTogetherInTabOrder(std::span<const Field> fields) {
    Field previous;
    for (const Field field : fields) {
        if (!BelongsInTabOrder(field) || field == previous) continue;
        if (previous) RemoveFromTabOrder(field);
        const int number = previous ? GetTabIndex(previous) + 1 : 0;
        if (GetTabIndex(field) == 0 && !AddToTabOrder(field, number)) return false;
        AssignFieldNumber(field);
        previous = field;
    }
    return true;
}

void RefreshFieldNumbers(Field field) {
    AssignFieldNumber(field);
    field.head().tabNumber = static_cast<std::int16_t>(BelongsInTabOrder(field) ? GetTabIndex(field) : 0);
}

}  // namespace runtime
