#include "runtime/core/items/repeat_layout.h"

#include "runtime/core/items/item_area.h"
#include "runtime/core/records/current.h"
#include "runtime/fields/table/field_table.h"
#include "runtime/fields/table/tab_order.h"

namespace runtime {
namespace {

/// In cells, and at least 1.
int LineHeightOf(Field member) {
    const int height = member.layout().height;
    const bool isOneLine = height == 0 || member.is(ControlType::ComboBox);
    return std::max(isOneLine ? kLineHeight / CurrentWindow().cellHeight() : height / kTenths, 1);
}

/// How many cells each row lies below the one before. A gap that is counted in lines is first widened
/// until no member reaches into the next row.
int SettleRowStep(RepeatGroup group, const std::vector<Field>& members) {
    const int lineHeight = LineHeightOf(members.front());
    int gap = group.layout().verticalGap;
    if (gap < 0) return lineHeight - 1;
    if (group.attributes().flags.has(RepeatFlag::GapInCells)) return lineHeight + gap;

    for (const Field member : members) {
        gap = std::max(gap, (member.head().row - members.front().head().row) / lineHeight);
    }
    group.layout().verticalGap = static_cast<std::int16_t>(gap);
    return (gap + 1) * lineHeight;
}

int ColumnGapInCells(RepeatGroup group) {
    const int gap = group.layout().horizontalGap;
    return gap < 0 ? -1 : gap * kDefaultCellWidth / CurrentWindow().cellWidth();
}

/// The first row of cells that no occurrence may use.
int BottomOf(RepeatGroup group) {
    const int bottom = group.layout().row + group.layout().height / kTenths;
    const Field bar(group.panel(), group.layout().horizontalScrollBar);
    return bar ? bottom - std::max(bar.layout().height / kTenths, 1) : bottom;
}

int CountRowsThatFit(RepeatGroup group, Field firstMember, int rowStep) {
    const int room = BottomOf(group) - firstMember.head().row;
    // The first row of a single column consists of the members, which are there in any case.
    int rows = group.layout().columns == 1 ? 1 : 0;
    while (rows < group.layout().rows && (rows + 1) * rowStep <= room) ++rows;
    return rows;
}

FieldHead HeadOfCopy(RepeatGroup group, Field member, int occurrence, int rowStep) {
    const RepeatLayout& repeat = group.layout();
    const FieldLayout& base = member.layout();
    const int index = occurrence - 1;
    const int columnStep = base.width / kTenths + ColumnGapInCells(group);
    const int offset = base.programLength != 0 ? base.head.programOffset + index * repeat.rowLength : 0;
    return {.occurrence = static_cast<std::int16_t>(occurrence),
            .baseId = member.id(),
            .row = static_cast<std::int16_t>(base.head.row + index / repeat.columns * rowStep),
            .column = static_cast<std::int16_t>(base.head.column + index % repeat.columns * columnStep),
            .programOffset = static_cast<std::uint16_t>(offset)};
}

[[nodiscard]] bool AddCopies(RepeatGroup group, const std::vector<Field>& members, int rowStep) {
    int lastTabNumber = 0;
    for (const Field member : members) {
        if (BelongsInTabOrder(member)) lastTabNumber = GetTabIndex(member);
    }
    const int shown = group.layout().shownOccurrences();
    for (int occurrence = kFirstCopyOccurrence; occurrence <= shown; ++occurrence) {
        for (const Field member : members) {
            FieldHead head = HeadOfCopy(group, member, occurrence, rowStep);
            if (BelongsInTabOrder(member)) head.tabNumber = static_cast<std::int16_t>(++lastTabNumber);
            if (!AddOccurrenceCopy(group.panel(), head)) return false;
        }
    }
    return true;
}

}  // namespace

bool LayOutRepeatGroup(RepeatGroup group) {
    std::vector<Field> members = group.members();
    std::erase_if(members, [](Field member) { return member.isCopy(); });

    RepeatLayout& layout = group.layout();
    layout.visibleRows = layout.rows;
    layout.rowLength = 0;
    if (members.empty()) return true;

    for (const Field member : members) {
        member.layout().repeatId = group.id();
        layout.rowLength += member.layout().programLength;
    }
    const int rowStep = SettleRowStep(group, members);
    layout.visibleRows = static_cast<std::int16_t>(CountRowsThatFit(group, members.front(), rowStep));

    // The rows that are not shown have no fields, but they have their bytes in the caller's areas.
    group.panel().geometry().programCount += (layout.rows - layout.visibleRows) * layout.memberCount;
    return BringTogetherInTabOrder(members) && AddCopies(group, members, rowStep);
}

}  // namespace runtime
