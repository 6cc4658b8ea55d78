#include "editor/objects/cell_scale.h"

#include <climits>
#include <set>
#include <utility>
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/objects/panel_objects.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/field.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"

namespace editor {
namespace {

/// Shifting as far as this leaves nothing of a cell's side.
constexpr unsigned kShiftsToNothing = 16;

std::int16_t Divided(std::int16_t whole, std::uint8_t division) {
    const int divided = division < kShiftsToNothing ? whole >> division : 0;
    return divided > 0 ? static_cast<std::int16_t>(divided) : whole;
}

template <typename Layout>
void ScaleArea(const CellRatio& ratio, Layout& layout, std::int16_t& row, std::int16_t& column) {
    row = ratio.down(row);
    column = ratio.across(column);
    layout.width = ratio.across(layout.width);
    layout.height = ratio.down(layout.height);
}

/// The next cell along the row that no static stored before has taken. When cells grow, two statics can
/// come to begin in one cell; the editor knows a static by that cell, and so does the runtime one without
/// an id, so the later one would take the earlier one's place.
std::int16_t FreeColumn(std::set<std::pair<std::int16_t, std::int16_t>>& taken, std::int16_t row,
                        std::int16_t column) {
    while (taken.contains({row, column}) && column < INT16_MAX) ++column;
    taken.insert({row, column});
    return column;
}

/// All are taken out before any is stored again, so that none is found at a place another has just taken.
void RescaleStatics(const CellRatio& ratio) {
    std::vector<StaticWorkBlock> statics;
    StaticWorkBlock& item = Objects().staticItem;
    for (const runtime::StaticItem each : runtime::StaticsOf(runtime::CurrentPanel())) {
        const runtime::StaticLayout& layout = each.layout();
        if (FetchStatic(layout.row, layout.column, item, layout.id)) statics.push_back(item);
    }
    for (StaticWorkBlock& each : statics) Issue(FunctionCode::DeleteStatic, each);
    // Each goes in at its place in reading order, and one that would meet another goes along the row.
    std::set<std::pair<std::int16_t, std::int16_t>> taken;
    for (StaticWorkBlock& each : statics) {
        ScaleArea(ratio, each.layout, each.layout.row, each.layout.column);
        each.layout.column = FreeColumn(taken, each.layout.row, each.layout.column);
        Issue(FunctionCode::SetStaticDef, each);
    }
}

/// An occurrence copy has a place of its own but takes its size from the field it copies.
void RescaleFields(const CellRatio& ratio) {
    std::vector<runtime::FieldId> ids;
    for (const runtime::Field field : runtime::FieldsOf(runtime::CurrentPanel())) ids.push_back(field.id());
    FieldWorkBlock& field = Objects().field;
    for (const runtime::FieldId id : ids) {
        if (!FetchField(id, field)) continue;
        runtime::FieldHead& head = field.layout.head;
        if (runtime::Field(runtime::CurrentPanel(), id).isCopy()) {
            head.row = ratio.down(head.row);
            head.column = ratio.across(head.column);
        } else {
            ScaleArea(ratio, field.layout, head.row, head.column);
        }
        Issue(FunctionCode::SetFieldDef, field);
    }
}

void RescaleGroups(const CellRatio& ratio) {
    std::vector<std::int16_t> groups, repeats;
    const runtime::Panel panel = runtime::CurrentPanel();
    for (const runtime::Group group : runtime::Group::allOf(panel)) groups.push_back(group.id());
    for (const runtime::RepeatGroup group : runtime::RepeatGroup::allOf(panel)) repeats.push_back(group.id());
    GroupWorkBlock& group = Objects().group;
    // Each is stored again where it is, never deleted first: the stored group keeps the texts that lie past
    // its block, which a group stored anew from the block would lose.
    for (const std::int16_t id : groups) {
        if (!FetchGroup(id, group)) continue;
        ScaleArea(ratio, group.layout, group.layout.row, group.layout.column);
        Issue(FunctionCode::SetGroupDef, group);
    }
    RepeatWorkBlock& repeat = Objects().repeat;
    for (const std::int16_t id : repeats) {
        if (!FetchRepeatGroup(id, repeat)) continue;
        ScaleArea(ratio, repeat.layout, repeat.layout.row, repeat.layout.column);
        Issue(FunctionCode::SetRepeatGroupDef, repeat);
    }
}

}  // namespace

CellSize CellOrDefault(CellSize cell) {
    return {cell.width > 0 ? cell.width : kDefaultCell.width,
            cell.height > 0 ? cell.height : kDefaultCell.height};
}

std::int16_t DividedCellWidth(std::uint8_t division) {
    return Divided(kDefaultCell.width, division);
}

std::int16_t DividedCellHeight(std::uint8_t division) {
    return Divided(kDefaultCell.height, division);
}

CellSize CellSizeOf(const runtime::PanelGeometry& geometry, const runtime::PanelProperties& properties) {
    if (properties.cellUnits == runtime::CellUnits::Pixels)
        return CellOrDefault({geometry.cellWidth, geometry.cellHeight});
    return {DividedCellWidth(properties.cellWidthDivision), DividedCellHeight(properties.cellHeightDivision)};
}

std::int16_t CellRatio::across(int value) const {
    return static_cast<std::int16_t>(runtime::ScaleNumber(value, from_.width, to_.width));
}

std::int16_t CellRatio::down(int value) const {
    return static_cast<std::int16_t>(runtime::ScaleNumber(value, from_.height, to_.height));
}

void RescaleObjects(const CellRatio& ratio) {
    if (!ratio.changes()) return;
    SelectWorkWindow();
    RescaleStatics(ratio);
    RescaleFields(ratio);
    RescaleGroups(ratio);
}

}  // namespace editor
