/*
 * Fetches each object of the current panel into the editor's shared work block for its kind,
 * converts its position and size, and stores the definition again. Fields go first, then statics,
 * groups and repeat groups. Each fetch overwrites the work block, so an object must be stored
 * before the next is fetched.
 */
#include "editor/properties/panel_rescale.h"

#include <algorithm>

#include "editor/calls/runtime_calls.h"
#include "editor/objects/object_blocks.h"
#include "editor/objects/panel_objects.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/core/records/field.h"
#include "runtime/core/records/groups.h"
#include "runtime/core/records/static_item.h"

namespace editor {
namespace {

// Converts cell counts so that the pixel distance stays about the same: column 10 at width 8 is 80
// pixels, which is column 8 at width 10. Division drops the remainder, and a target size of 0
// counts as 1.
struct Scale {
    PixelCell from;
    PixelCell to;

    std::int16_t across(std::int16_t value) const {
        return static_cast<std::int16_t>(static_cast<int>(value) * from.width / std::max<int>(to.width, 1));
    }
    std::int16_t down(std::int16_t value) const {
        return static_cast<std::int16_t>(static_cast<int>(value) * from.height / std::max<int>(to.height, 1));
    }
    // Row and column come separately because a field keeps them in its layout's head, the other
    // kinds in the layout itself.
    template <typename Layout>
    void apply(Layout& layout, std::int16_t& row, std::int16_t& column) const {
        row = down(row);
        column = across(column);
        if (layout.width != 0) layout.width = std::max<std::int16_t>(across(layout.width), 1);
        // A height of 1 going from 8 to 20 pixels would become 0, which has a meaning of its own,
        // so it is held at 1.
        if (layout.height != 0) layout.height = std::max<std::int16_t>(down(layout.height), 1);
    }
};

template <typename Block>
void Store(FunctionCode code, Block& block) {
    Issue(code, block);
}

void RescaleFields(const Scale& scale) {
    FieldWorkBlock& field = Objects().field;
    for (const runtime::Field each : runtime::FieldsOf(runtime::CurrentPanel())) {
        if (each.isCopy() || !FetchField(each.id(), field)) continue;
        scale.apply(field.layout, field.layout.head.row, field.layout.head.column);
        Store(FunctionCode::SetFieldDef, field);
    }
}

void RescaleStatics(const Scale& scale) {
    StaticWorkBlock& item = Objects().staticItem;
    for (const runtime::StaticItem each : runtime::StaticsOf(runtime::CurrentPanel())) {
        if (!FetchStatic(each.layout().row, each.layout().column, item)) continue;
        // A static is looked up by its place, so it is deleted while the block still holds the old
        // row and column.
        Store(FunctionCode::DeleteStatic, item);
        scale.apply(item.layout, item.layout.row, item.layout.column);
        Store(FunctionCode::SetStaticDef, item);
    }
}

void RescaleGroups(const Scale& scale) {
    GroupWorkBlock& group = Objects().group;
    for (const runtime::Group each : runtime::Group::allOf(runtime::CurrentPanel())) {
        if (!FetchGroup(each.id(), group)) continue;
        scale.apply(group.layout, group.layout.row, group.layout.column);
        Store(FunctionCode::SetGroupDef, group);
    }
    RepeatWorkBlock& repeat = Objects().repeat;
    for (const runtime::RepeatGroup each : runtime::RepeatGroup::allOf(runtime::CurrentPanel())) {
        if (!FetchRepeatGroup(each.id(), repeat)) continue;
        scale.apply(repeat.layout, repeat.layout.row, repeat.layout.column);
        Store(FunctionCode::SetRepeatGroupDef, repeat);
    }
}

}  // namespace

void RescalePanelObjects(PixelCell from, PixelCell to) {
    if (from.width == to.width && from.height == to.height) return;
    // The loops read the current panel, so the window is selected before them.
    SelectWorkWindow();
    const Scale scale{from, to};
    RescaleFields(scale);
    RescaleStatics(scale);
    RescaleGroups(scale);
}

}  // namespace editor
