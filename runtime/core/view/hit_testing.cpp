/*
 * Finds the item under a cell by walking the current panel's lists and testing each rectangle, and
 * finds the field that a vertical move leads to. Positions are whole cells, but sizes are tenths
 * of a cell, so the tests scale the cell's distance from the corner before comparing. Where items
 * overlap, the order of the list decides: some searches stop at the first hit, others let a later
 * hit replace it.
 */
#include "runtime/core/view/hit_testing.h"

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/items/item_area.h"
#include "runtime/core/records/current.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/validation/protection.h"

namespace runtime {
namespace {

using display::CellArea;

/// The editor's own group, which frames a selection.
constexpr std::int16_t kSelectionGroupId = 999;

/// A place within a cell, in tenths.
struct CellFraction {
    int down = 0;
    int across = 0;
};

// The far edges are exclusive. For a height of 25 tenths, a place 4 tenths down in the third row
// is inside (20 + 4 < 25), and one 5 tenths down is not.
bool Holds(CellArea area, Cell cell, CellFraction fraction = {}) {
    const Cell within = cell - CellOf(area);
    return within.row >= 0 && within.row * kTenths + fraction.down < area.height && within.column >= 0 &&
           within.column * kTenths + fraction.across < area.width;
}

CellArea Widened(CellArea area) {
    return {area.row - 1, area.column - 1, area.width + 2 * kTenths, area.height + 2 * kTenths};
}

int HitHeightOf(Field field) {
    // A combo box answers on one line, whatever height its layout gives.
    if (field.is(ControlType::ComboBox)) return HeightInTenths(kLineHeight);
    if (field.layout().height != 0) return field.layout().height;
    const bool isTall = field.is(ControlType::PushButton) || field.attributes().border == BorderType::Default;
    return HeightInTenths(isTall ? kTallLineHeight : kLineHeight);
}

CellFraction FractionOf(HitBy by, int fieldHeight) {
    const int cellHeight = CurrentWindow().cellHeight();
    const int cellWidth = CurrentWindow().cellWidth();
    if (by == HitBy::Mouse) {
        // The remainder is the pixel within the cell: y = 37 with cells 16 high leaves 5, which is
        // 3 tenths. The pixel comes from the mouse itself, so the cell being tested must be the
        // one under the mouse.
        return {Mouse().y % cellHeight * kTenths / cellHeight, Mouse().x % cellWidth * kTenths / cellWidth};
    }
    // The cursor sits on the last line of pixels, so a row that the field only reaches into is no hit.
    return {.down = fieldHeight >= kTenths ? (cellHeight - 1) * kTenths / cellHeight : 0};
}

/// Of the fields on one row, the last that does not begin right of the column, or else the first.
Field NearestOnRow(const std::vector<Field>& fields, int row, int column) {
    Field nearest;
    for (const Field field : fields) {
        // The list order is what counts. With fields at columns 5, 20 and 40, column 25 gives the
        // one at 20, and column 2 keeps the one at 5.
        if (field.head().row == row && (!nearest || field.head().column <= column)) nearest = field;
    }
    return nearest;
}

/// `direction` is 1 for down and -1 for up.
Field FieldInDirection(Cell cell, int direction) {
    std::vector<Field> fields = FieldsOf(CurrentPanel());
    std::erase_if(fields, [](Field field) { return !CanTakeFocus(field); });
    if (fields.empty()) return CurrentField();

    // Rows that lie behind the cell come last: they are reached by wrapping round.
    const auto distanceTo = [&](Field field) {
        // From row 5 downwards, rows 3, 5 and 8 give (true, -2), (true, 0) and (false, 3), so 8
        // wins. From row 8 all are behind, and the smallest distance, -5, picks row 3, the far
        // end.
        const int ahead = (field.head().row - cell.row) * direction;
        return std::pair(ahead <= 0, ahead);
    };
    const Field nearest = std::ranges::min(fields, {}, distanceTo);
    const bool wraps = distanceTo(nearest).first;
    if (wraps && CurrentPanel().properties().cursorWrap == YesNo::No) return CurrentField();
    return NearestOnRow(fields, nearest.head().row, cell.column);
}

}  // namespace

bool CellInFieldRect(Field field, Cell cell, HitBy by) {
    const CellArea area{field.head().row, field.head().column, field.layout().width, HitHeightOf(field)};
    return Holds(area, cell, FractionOf(by, area.height)) &&
           (by != HitBy::Mouse || GetFieldProtection(field) != Protection::Hidden);
}

Field FieldAtCell(Cell cell, HitBy by) {
    const Panel panel = CurrentPanel();
    Field hit;
    for (const Field field : FieldsOf(panel)) {
        // The window cell is made relative to the panel, as field heads are.
        if (!CellInFieldRect(field, cell - OriginOf(panel), by)) continue;
        hit = field;
        if (!panel.properties().flags.has(PanelFlag::OverlaidIcons)) break;
    }
    return hit;
}

StaticItem StaticAtCell(Cell cell) {
    for (const StaticItem item : StaticsOf(CurrentPanel())) {
        CellArea area = AreaInWindow(item.panel(), item.layout());
        // A height of 0 stands for one line, and each side is at least a full cell, so that a thin
        // line can still be hit.
        area.height = std::max(area.height != 0 ? area.height : HeightInTenths(kLineHeight), kTenths);
        area.width = std::max(area.width, kTenths);
        if (Holds(area, cell)) return item;
    }
    return {};
}

Group GroupAtCell(Cell cell, GroupFilter filter) {
    Group hit;
    for (const Group group : Group::allOf(CurrentPanel())) {
        const GroupAttributes attributes = group.attributes();
        const GroupFilter kind =
            attributes.tabWithin == YesNo::No ? GroupFilter::OneTabStop : GroupFilter::TabbedWithin;
        if (group.id() == kSelectionGroupId || (filter != GroupFilter::All && filter != kind)) continue;

        const CellArea area = AreaInWindow(group.panel(), group.layout());
        // A frame lies in the cells around the group, so the area is widened by one on each side:
        // rows 5 to 6 become 4 to 7. A group lower than one cell is widened even without a border.
        const bool isBare = attributes.border == BorderType::None && area.height >= kTenths;
        if (Holds(isBare ? area : Widened(area), cell)) hit = group;
    }
    return hit;
}

RepeatGroup RepeatGroupAtCell(Cell cell) {
    for (const RepeatGroup group : RepeatGroup::allOf(CurrentPanel())) {
        const CellArea area = AreaInWindow(group.panel(), group.layout());
        if (Holds(group.attributes().border == BorderType::None ? area : Widened(area), cell)) return group;
    }
    return {};
}

Field FieldBelow(Cell cell) {
    return FieldInDirection(cell, 1);
}

Field FieldAbove(Cell cell) {
    return FieldInDirection(cell, -1);
}

}  // namespace runtime
