#include "runtime/core/items/group_members.h"

#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/view/hit_testing.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/drawing/field_display.h"
#include "runtime/fields/input/images.h"
#include "runtime/fields/table/tab_order.h"
#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/selections.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

constexpr ColorNumber kUsualFocusColor = 2;

bool HasBands(Group group) {
    const GroupSelectType type = group.attributes().selectType;
    return type == GroupSelectType::ColorContiguous || type == GroupSelectType::ColorHold;
}

ColorNumber FocusColorOf(Group group) {
    const GroupAttributes attributes = group.attributes();
    if (!HasBands(group) && attributes.selectType != GroupSelectType::ColorIfCurrent) return 0;
    return attributes.focusColor != 0 ? attributes.focusColor : kUsualFocusColor;
}

/// In the order of their records.
std::vector<Field> FieldsAt(Group group, int occurrence) {
    std::vector<Field> fields = FieldsOf(group.panel());
    std::erase_if(fields, [=](Field field) {
        return GroupOf(field) != group || field.occurrence() != std::max(occurrence, 1);
    });
    return fields;
}

/// A static under the field in the field's own colour is taken to be the background of its row.
ColorNumber ColorOfBackdrop(Field field) {
    const ColorNumber color = StaticAtCell(WindowCellOf(field)).attributes().color;
    return color == field.attributes().color ? color : 0;
}

/// Fills the group's width, from its top as it lies for this occurrence to the end of the lowest line.
void FillBand(Group group, const std::vector<Field>& fields, ColorNumber color) {
    const Field first = fields.front();
    const int lineHeight = first.layout().height != 0 ? first.layout().height : HeightInTenths(kLineHeight);
    display::CellArea band = AreaInWindow(group.panel(), group.layout());
    band.row += first.head().row - first.base().head().row;
    band.height = (WindowCellOf(fields.back()).row - band.row) * kTenths + lineHeight;
    display::FillCellArea(band, 0, ResolveItemColor(color));
}

void RepaintImage(Field field) {
    if (field.attributes().usage == Usage::WindowedImage) return display::RepaintFieldControl(field);
    field.state().clear(FieldState::Displayed);
    PaintImageField(field);
}

}  // namespace

std::vector<Field> MembersAt(Group group, int occurrence) {
    const std::vector<Field> fields = FieldsAt(group, occurrence);
    std::vector<Field> members;
    for (const Field member : group.members()) {
        const auto shown = std::ranges::find(fields, member, &Field::base);
        if (shown != fields.end()) members.push_back(*shown);
    }
    return members;
}

void SetMemberSelection(Field member, bool selected) {
    SetFieldSelection(member, selected);
    if (member.is(ControlType::RadioButton, ControlType::CheckBox)) {
        display::SetFieldCheckState(member, selected);
    } else if (member.is(ControlType::Image) && member.attributes().dataType == DataType::BitmapRadioButton) {
        RepaintImage(member);
    }
}

Field FirstGroupInputField(Field field) {
    for (const Field member : FieldsAt(GroupOf(field), field.occurrence())) {
        if (CanTakeFocus(member)) return member;
    }
    return {};
}

Field LastGroupFieldInTabOrder(Field field) {
    return EndOfTabRun(field, 1, [field](Field other) {
        return GroupOf(other) == GroupOf(field) && other.occurrence() == field.occurrence();
    });
}

Field ClearGroupSelection(Group group, int occurrence) {
    Field last;
    for (const Field member : MembersAt(group, occurrence)) {
        if (!GetFieldSelection(member)) continue;
        SetMemberSelection(member, false);
        last = member;
    }
    return last;
}

ColorNumber GroupFocusColor(Field field) {
    return FocusColorOf(GroupOf(field));
}

void RedrawGroup(Group group, GroupColoring coloring, int occurrence) {
    const std::vector<Field> fields = FieldsAt(group, occurrence);
    if (fields.empty()) return;
    ColorNumber color = 0;
    if (coloring == GroupColoring::Focus) color = FocusColorOf(group);
    if (coloring == GroupColoring::Normal && HasBands(group)) color = ColorOfBackdrop(fields.front());

    const display::HeldWindowDC held;
    if (HasBands(group)) FillBand(group, fields, color);
    if (coloring == GroupColoring::NormalBandsOnly) return;
    for (const Field field : fields)
        color != 0 ? DisplayFieldInColor(field, color) : DisplayFieldValue(field);
}

void ShowHoldColor(Field field, int occurrence, GroupColoring coloring) {
    const Group group = GroupOf(field);
    if (group.attributes().selectType == GroupSelectType::ColorHold) RedrawGroup(group, coloring, occurrence);
}

}  // namespace runtime
