/*
 * Keeps image fields on the screen in step with the program's selections and values.
 * DisplayImageField stores both, then loads the images or marks what has changed, and
 * PaintImageField draws when the panel paints its images. The Displayed flag links the two:
 * painting sets it, and ShowChange clears it to have a field drawn again. PressImageField draws
 * directly as the mouse button moves, and RestartWindowMedia plays sound and video once more. The
 * item length decides throughout where the names lie in a value.
 */
#include "runtime/fields/input/images.h"

#include "runtime/core/items/group_members.h"
#include "runtime/core/records/current.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/store/panels/panel_store.h"
#include "runtime/core/view/panel_display.h"
#include "runtime/fields/drawing/field_drawing.h"
#include "runtime/fields/drawing/field_state.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/table/field_refresh.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/fields/values/selections.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

/// Where no item length says otherwise.
constexpr std::size_t kImageNameLength = 12;

bool IsPlainBitmap(Field field) {
    const DataType type = field.attributes().dataType;
    return type == DataType::Bitmap || type == DataType::BitmapExactSize;
}

bool IsSelectable(Field field) {
    const DataType type = field.attributes().dataType;
    return type == DataType::BitmapRadioButton || type == DataType::BitmapCheckBox;
}

// Holds for a field that has a control handle, and for every type beyond LastNonMedia even without
// one.
bool HasControl(Field field) {
    return field.head().controlHandle != 0 || field.attributes().dataType > DataType::LastNonMedia;
}

/// 0 for an image whose names are fixed by its definition.
std::size_t ItemLengthOf(Field field) {
    return kBuildTraits.hasOlderFieldEngine ? 0 : common::AsLength(field.layout().itemLength);
}

/// The name of a plain bitmap's pressed image; empty when it has none.
std::string_view SecondName(Field field, std::string_view value) {
    if (!IsPlainBitmap(field)) return {};
    // With item length 0 the first name takes 12 characters behind the head, and the second begins
    // at the 13th. With item length 20 the second begins at the 21st character of the value.
    const std::size_t firstLength = ItemLengthOf(field) == 0 ? kImageNameLength : ItemLengthOf(field);
    return SubText(FromFirstName(field, value), firstLength);
}

/// These take over what the program says now, and answer whether that is a change.
bool TakeSelection(Field field) {
    if (!IsSelectable(field)) return false;
    const int before = GetFieldSelection(field);
    const int wanted = ReadSelectedItem(field, before);
    if (wanted != before) KeepSelection(field, wanted);
    return wanted != before;
}

bool TakeValue(Field field, std::string_view value) {
    const std::size_t length = ItemLengthOf(field);
    if (length == 0) return false;
    const std::optional<std::string> before = FindValueEntry(field);
    // A field with neither a stored entry nor a program length gets no entry here.
    if (!before && field.layout().programLength <= 0) return false;
    SetValueEntry(field, value);
    // Both values are brought to the item length first, so a difference beyond it is no change.
    // The entry has been rewritten in either case.
    return Fitted(before.value_or(""), length) != Fitted(value, length);
}

void LoadImages(Field field, std::string_view value) {
    display::LoadFieldImage(field, FromFirstName(field, value));
    if (const std::string_view second = SecondName(field, value); !second.empty()) {
        display::LoadFieldImage(field, second);
    }
    RequestImagePainting();
}

void ShowChange(Field field, display::ControlState state, bool valueChanged) {
    if (HasControl(field)) {
        display::SetFieldControlState(field, state);
        display::RepaintFieldControl(field);
    } else if (valueChanged && !hooks::IsEditorBuild()) {
        // The new image may not cover the old one.
        InvalidateFieldRect(field);
    } else {
        // PaintImageField passes over an image that counts as displayed, unless its panel is drawn
        // in full, so the request alone would not be enough.
        field.state().clear(FieldState::Displayed);
        RequestImagePainting();
    }
}

/// Answers whether the button is selected afterwards.
bool ReleaseSelectable(Field field) {
    const bool isRadioButton = field.attributes().dataType == DataType::BitmapRadioButton;
    // The group is cleared before this button is selected. A radio button ends up selected even if
    // it was so before, while a check box flips.
    if (isRadioButton && GroupOf(field)) ClearGroupSelection(GroupOf(field), field.occurrence());
    const bool selected = isRadioButton || GetFieldSelection(field) == 0;
    SetFieldSelection(field, selected);
    return selected;
}

}  // namespace

// The result is not cut off behind the first name, so a second name is still part of it.
std::string_view FromFirstName(Field field, std::string_view value) {
    return ItemLengthOf(field) == 0 ? SubText(value, kImageValueHead) : value;
}

void DisplayImageField(Field field, std::string_view value) {
    // Both calls come before the test for Displayed, so that a first display stores its selection
    // and value too. Joined in one condition, a changed selection would keep the value from being
    // stored.
    const bool selectionChanged = TakeSelection(field);
    const bool valueChanged = TakeValue(field, value);
    if (!field.state().has(FieldState::Displayed)) return LoadImages(field, value);

    const ShownState shown = FieldStateChange(field);
    if (shown.state != display::ControlState::Normal) NoteGreyedButton(field);
    if (shown.changed || selectionChanged || valueChanged) {
        ShowChange(field, shown.state, valueChanged);
    } else if (NeedsFullDrawing(field)) {
        RequestImagePainting();
    }
}

void PaintImageField(Field field) {
    // A hidden field without a control is not drawn. Its area is invalidated once, and the flag
    // set at the end keeps later paintings from doing it again.
    if (field.state().has(FieldState::Hidden) && !HasControl(field)) {
        if (field.state().has(FieldState::Displayed)) return;
        InvalidateFieldRect(field);
    } else if (NeedsFullDrawing(field)) {
        const std::string value = GetFieldValueText(field).text;
        const bool selected = IsSelectable(field) && GetFieldSelection(field) != 0;
        display::DrawImageField(field, FromFirstName(field, value), selected);
        if (HasControl(field)) UpdateControlState(field);
    }
    field.state().set(FieldState::Displayed);
}

void RestartWindowMedia() {
    // The loop makes each panel current in turn, so the one to return to is remembered here.
    const Panel current = CurrentPanel();
    for (const Panel panel : PanelsOf(CurrentWindow())) {
        SelectPanel(panel);
        for (const Field field : FieldsOf(panel)) {
            const bool isShownMedium = field.is(ControlType::Image) &&
                                       field.attributes().dataType > DataType::LastNonMedia &&
                                       field.state().has(FieldState::Displayed);
            if (!isShownMedium) continue;
            // The hook opens a video's player only at its first display; later it looks for the one just
            // stopped.
            field.state().clear(FieldState::Displayed);
            hooks::PlayMediaField(field, FromFirstName(field, GetFieldValueText(field).text));
            field.state().set(FieldState::Displayed);
        }
    }
    SelectPanel(current);
}

void PressImageField(Field field, bool pressed) {
    const std::string value = GetFieldValueText(field).text;
    if (!IsSelectable(field)) {
        // The second name is used only while the button is down and the item length is 0.
        // Otherwise the first image is drawn, with `pressed` passed along.
        const std::string_view second = pressed && ItemLengthOf(field) == 0 ? SecondName(field, value) : "";
        display::DrawImageField(field, second.empty() ? FromFirstName(field, value) : second, pressed);
    } else if (!pressed) {
        // A selectable image is not redrawn on the way down. On release the selection changes
        // first, and its new state is what gets drawn.
        display::DrawImageField(field, FromFirstName(field, value), ReleaseSelectable(field));
    }
}

}  // namespace runtime
