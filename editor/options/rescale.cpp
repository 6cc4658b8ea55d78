// Every object of the edited panel brought to a new cell size, so that it keeps its place and size on the
// screen.
#include <vector>

#include "editor/calls/runtime_calls.h"
#include "editor/commands/work_panel.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/panel_objects.h"
#include "editor/options/panel_options.h"
#include "editor/properties/current_object.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/static_item.h"

namespace editor {
namespace {

/// A cell size of 0 stands for the cells of the default font.
constexpr std::int16_t kDefaultCellWidth = 8;
constexpr std::int16_t kDefaultCellHeight = 16;

struct Ratio {
    int oldCell;
    int newCell;

    std::int16_t operator()(int value) const {
        return static_cast<std::int16_t>(runtime::ScaleNumber(value, oldCell, newCell));
    }
};

struct Scale {
    Ratio across;
    Ratio down;
};

template <typename Layout>
void ScaleArea(Layout& layout, std::int16_t& row, std::int16_t& column, const Scale& scale) {
    row = scale.down(row);
    column = scale.across(column);
    layout.width = scale.across(layout.width);
    layout.height = scale.down(layout.height);
}

void RescaleStatics(const Scale& scale) {
    std::vector<runtime::Cell> cells;
    SelectWorkWindow();
    for (const runtime::StaticItem item : runtime::StaticsOf(runtime::CurrentPanel()))
        cells.push_back({item.layout().row, item.layout().column});
    StaticWorkBlock& item = Objects().staticItem;
    // Each is taken out and stored again, which keeps the statics in reading order.
    for (const runtime::Cell& cell : cells) {
        if (!FetchStatic(cell.row, cell.column, item)) continue;
        Issue(FunctionCode::DeleteStatic, item);
        ScaleArea(item.layout, item.layout.row, item.layout.column, scale);
        Issue(FunctionCode::SetStaticDef, item);
    }
}

void RescaleFields(const Scale& scale) {
    std::vector<runtime::FieldId> ids;
    SelectWorkWindow();
    for (const runtime::Field field : runtime::FieldsOf(runtime::CurrentPanel())) {
        if (!field.isCopy()) ids.push_back(field.id());
    }
    FieldWorkBlock& field = Objects().field;
    for (const runtime::FieldId id : ids) {
        if (!FetchField(id, field)) continue;
        Issue(FunctionCode::DeleteField, field);
        ScaleArea(field.layout, field.layout.head.row, field.layout.head.column, scale);
        Issue(FunctionCode::SetFieldDef, field);
    }
}

void RescaleGroups(const Scale& scale) {
    std::vector<std::int16_t> groups, repeats;
    SelectWorkWindow();
    const runtime::Panel panel = runtime::CurrentPanel();
    for (const runtime::Group group : runtime::Group::allOf(panel)) groups.push_back(group.id());
    for (const runtime::RepeatGroup group : runtime::RepeatGroup::allOf(panel)) repeats.push_back(group.id());
    GroupWorkBlock& group = Objects().group;
    for (const std::int16_t id : groups) {
        if (!FetchGroup(id, group)) continue;
        Issue(FunctionCode::DeleteGroup, group);
        ScaleArea(group.layout, group.layout.row, group.layout.column, scale);
        Issue(FunctionCode::SetGroupDef, group);
    }
    RepeatWorkBlock& repeat = Objects().repeat;
    for (const std::int16_t id : repeats) {
        if (!FetchRepeatGroup(id, repeat)) continue;
        Issue(FunctionCode::DeleteRepeatGroup, repeat);
        ScaleArea(repeat.layout, repeat.layout.row, repeat.layout.column, scale);
        Issue(FunctionCode::SetRepeatGroupDef, repeat);
    }
}

std::int16_t CellOr(std::int16_t cell, std::int16_t fallback) {
    return cell > 0 ? cell : fallback;
}

}  // namespace

void RescalePanelObjects() {
    EditorState& editor = Editor();
    PanelBlock& panel = editor.panel;
    const WindowBlock window = FetchWindow(editor.workWindow);
    panel.geometry.cellWidth = CellOr(panel.geometry.cellWidth, kDefaultCellWidth);
    panel.geometry.cellHeight = CellOr(panel.geometry.cellHeight, kDefaultCellHeight);
    const Scale scale{{CellOr(window.state.cellWidth, kDefaultCellWidth), panel.geometry.cellWidth},
                      {CellOr(window.state.cellHeight, kDefaultCellHeight), panel.geometry.cellHeight}};
    panel.geometry.width = scale.across(panel.geometry.width);
    panel.geometry.height = scale.down(panel.geometry.height);
    SelectWorkWindow();
    Issue(FunctionCode::SetPanelDef, panel);
    RescaleStatics(scale);
    RescaleFields(scale);
    RescaleGroups(scale);
    FetchPanelDefinition();
    FitWorkWindow();
    Issue(FunctionCode::DisplayWindow);
    editor.modified = true;
    ForgetCurrentObject();
    FollowDesignCursor();
}

}  // namespace editor
