/*
 * Compares how a field looked before a change with how it looks now, and does the least that
 * brings the screen into step. The caller takes a `FieldLook` before it writes the definition and
 * passes it in afterwards. Fields with a control are updated, resized or have the control
 * destroyed; drawn fields have their area invalidated. The `Displayed` flag links this to the next
 * display: where it is cleared, the field counts as not yet shown.
 */
#include "runtime/fields/table/field_refresh.h"

#include "runtime/core/items/item_area.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/input/images.h"
#include "runtime/fields/input/list_sources.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/fields/values/selections.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

bool HasControl(Field field) {
    // A handle alone is not enough: the field must also count as displayed.
    return field.state().has(FieldState::Displayed) && field.head().controlHandle != 0;
}

bool IsMedium(Field field) {
    return field.is(ControlType::Image) && field.attributes().dataType > DataType::LastNonMedia;
}

/// As much of an image's value as tells it from another.
std::string ImageNameOf(Field field) {
    constexpr std::size_t kUsualLength = 20;
    if (!field.is(ControlType::Image)) return {};
    const std::size_t itemLength = common::AsLength(field.layout().itemLength);
    // With an item length of 0 the first 20 characters stand for the image; with 50 it is the
    // value's head and 50 more. Fields that are no image give an empty name, so the name never
    // makes two of their looks differ.
    return std::string(field.text(FieldText::Value)
                           .substr(0, itemLength != 0 ? kImageValueHead + itemLength : kUsualLength));
}

bool ReachesOutside(BorderType border) {
    return border == BorderType::Old3D || border == BorderType::Thin3D || border == BorderType::Rounded ||
           border == BorderType::Square;
}

void InvalidateWithBorder(display::CellArea area, BorderType border) {
    constexpr int kBorderOverhang = 2;
    constexpr int kBorderGrowth = 5;
    display::PixelArea pixels =
        AreaInPixels(area, border == BorderType::Default ? kTallLineHeight : kLineHeight);
    if (ReachesOutside(border)) {
        const bool isAligned = border == BorderType::Thin3D && display::GetComboBoxHeight() != 0;
        pixels.top -= kBorderOverhang;
        pixels.left -= kBorderOverhang;
        // The growth covers the overhang at both sides: an area at 100, 100 of 50 by 20 pixels
        // becomes one at 98, 98 of 55 by 25. For an aligned `Thin3D` border the height becomes 30.
        pixels.width += kBorderGrowth;
        pixels.height += isAligned ? 2 * kBorderGrowth : kBorderGrowth;
    }
    display::InvalidateWindowArea(pixels);
}

void MarkAsBeingErased(Field field, bool marked) {
    field.attributes().dataType = WithErasedMark(field.attributes().dataType, marked);
}

void EraseDrawnField(Field field, display::CellArea area) {
    // A medium's player stops first; a player's window that covers the field goes with it.
    if (IsMedium(field) && !hooks::StopMediaSlots(field.attributes().dataType)) return;
    // The mark stands in the data type only while the area is invalidated; taking it off again
    // restores the type that the program defined.
    MarkAsBeingErased(field, true);
    InvalidateWithBorder(area, field.attributes().border);
    MarkAsBeingErased(field, false);
}

void EraseControl(Field field) {
    const BorderType border = field.attributes().border;
    if (border == BorderType::Old3D)
        display::EraseItemBorder(field, AreaInWindow(field), BorderType::FieldOld3D);
    if (border == BorderType::Thin3D)
        display::EraseItemBorder(field, AreaInWindow(field), BorderType::FieldThin3D);
    display::DestroyFieldControl(field);
}

display::CellArea OldAndNewArea(Field field, const FieldLook& before) {
    display::CellArea area = AreaInWindow(field);
    area.width = std::max(area.width, before.width);
    const bool wasOneLineAndIsNoTaller = before.height == 0 && area.height <= kTenths;
    // Takes the larger of both sizes, so that what a shrinking field leaves behind is repainted
    // too: 20 columns before and 12 now give 20. A height of 0 stands for one line and is kept as
    // long as the field is no taller than that.
    area.height = wasOneLineAndIsNoTaller ? 0 : std::max(area.height, before.height);
    return area;
}

bool CoversSameArea(Field field, const FieldLook& before) {
    const FieldLook now = LookOf(field);
    const bool isSameImage = now.imageName == before.imageName && now.usage == before.usage &&
                             now.specialFormat == before.specialFormat;
    // Font, colour and justification are not compared. An image must also show the same picture in
    // the same way, as another one of equal size still needs erasing.
    return now.width == before.width && now.height == before.height &&
           (!field.is(ControlType::Image) || isSameImage);
}

void ReplayIfAsked(Field field) {
    if (IsMedium(field) && field.attributes().dataType == DataType::VideoReplay) {
        hooks::PlayMediaField(field, std::string(FromFirstName(field, field.text(FieldText::Value))));
    }
}

void ShowChangeOfDrawnField(Field field, const FieldLook& before) {
    if (!CurrentWindow().drawsDefinitionsAtOnce()) return;
    // An unchanged area needs no erasing, but storing such a definition again is how a program has
    // a video replayed.
    if (CoversSameArea(field, before)) return ReplayIfAsked(field);
    if (field.state().has(FieldState::Displayed)) EraseDrawnField(field, OldAndNewArea(field, before));
    // Without the flag the next display treats the image as not yet shown.
    if (field.is(ControlType::Image)) field.state().clear(FieldState::Displayed);
}

/// The selected item's number means nothing in the new list.
void RefillListBox(Field field) {
    const ListSource source = ListSourceOf(field);
    // A list from another source keeps its items and its selection.
    if (source != ListSource::Items && source != ListSource::Fonts) return;
    display::FillListBox(field, ListItemsOf(field));
    KeepSelection(field, 0);
}

void UpdateControlInPlace(Field field) {
    if (field.is(ControlType::PushButton)) {
        display::SetButtonCaption(field, std::string(field.text(FieldText::Value)));
    } else if (field.is(ControlType::RadioButton, ControlType::CheckBox)) {
        // These show their caption, as their value is not what stands beside the button; a push
        // button shows its value.
        display::SetButtonCaption(field, std::string(field.text(FieldText::Caption)));
    } else if (field.is(ControlType::ComboBox)) {
        display::FillComboBox(field, ListItemsOf(field));
    } else if (field.is(ControlType::ListBox)) {
        RefillListBox(field);
    }
}

}  // namespace

FieldLook LookOf(Field field) {
    const FieldLayout layout = field.layout();
    const FieldAttributes attributes = field.attributes();
    // Holds copies, the image name included, so the look stays valid when the record is later
    // overwritten or moved.
    return {layout.width,
            layout.height,
            layout.fontId,
            attributes.usage,
            attributes.color,
            attributes.justify,
            attributes.specialFormat,
            ImageNameOf(field)};
}

void ShowFieldChange(Field field, const FieldLook& before) {
    if (!HasControl(field)) {
        ShowChangeOfDrawnField(field, before);
    } else if (LookOf(field) == before && !field.is(ControlType::Image)) {
        UpdateControlInPlace(field);
    } else if (field.attributes().flags.has(FieldFlag::NoDeleteOnResize)) {
        display::ResizeFieldControl(field);
    } else {
        display::DestroyFieldControl(field);
        // With the control gone, the flags must go too, or the field would pass for one that is
        // still on the screen.
        field.state().clear(FieldState::Displayed);
        field.state().clear(FieldState::SpecialState);
    }
}

void RedrawFieldArea(Field field) {
    // Leaves the state flags alone; a caller that removes the field clears them afterwards, since
    // the flags decide here what there is to erase.
    if (HasControl(field)) {
        EraseControl(field);
    } else if (field.state().has(FieldState::Displayed)) {
        EraseDrawnField(field, AreaInWindow(field));
    }
}

void InvalidateFieldRect(Field field) {
    InvalidateWithBorder(AreaInWindow(field), field.attributes().border);
}

}  // namespace runtime
