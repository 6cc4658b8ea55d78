// Push buttons, check boxes and radio buttons, as the display's seam declares them.
#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/window/base/mnemonic_text.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/drawing/look.h"

namespace runtime::display {
namespace {

/// Designers centre a push button's caption with a blank on each side, which the control has no use for.
std::string PrepareButtonCaption(std::string_view text) {
    std::string caption = ConvertMnemonicText(common::UpToNul(text));
    if (!caption.starts_with(' ')) return caption;
    caption.erase(0, 1);
    if (caption.ends_with(' ')) caption.pop_back();
    return caption;
}

std::string CaptionOf(Field field, std::string_view text) {
    return field.is(ControlType::PushButton) ? PrepareButtonCaption(text)
                                             : ConvertMnemonicText(common::Trimmed(text));
}

/// In the 3-D look a button without a colour must blend with its panel.
bool IsColored(ColorNumber color) {
    return color >= kFirstOwnColor || (color == 0 && HasFull3DLook());
}

HWND CreateButton(Field field, std::string_view text, DWORD style, int usualHeight, ColorNumber color) {
    return CreateFieldControl(field, {.className = "BUTTON",
                                      .text = CaptionOf(field, text),
                                      .style = WS_VISIBLE | style,
                                      .place = PlaceOf(field, usualHeight),
                                      .colored = IsColored(color)});
}

}  // namespace

void CreatePushButton(Field field, std::string_view caption) {
    caption = caption.substr(0, common::AsLength(field.layout().maximumLength));
    PaintNewControl(
        CreateButton(field, caption, BS_PUSHBUTTON, kTallLineHeight, ResolveItemColor(GetFieldColor(field))));
}

void CreateCheckRadioButton(Field field, std::string_view caption) {
    if (IsPaintingOnDevice()) return;

    // Neither is automatic, since the mark must show what the program has been told.
    const DWORD style = field.is(ControlType::CheckBox) ? BS_CHECKBOX : BS_RADIOBUTTON;
    const HWND control = CreateButton(field, caption, style, kLineHeight, GetFieldColor(field));

    const Window window = CurrentWindow();
    const bool waitsForPaint = window.definition().panelListChanged == 0 || window.state().parentId != 0;
    if (!Uses3DLibrary() || !waitsForPaint) PaintNewControl(control);
}

void SetButtonCaption(Field field, std::string_view caption) {
    // The 3-D library leaves the old caption's focus rectangle behind.
    if (Uses3DLibrary() && ::GetFocus() == HandleOf(field)) ::SetFocus(CurrentWindowHandle());
    ::SetWindowTextA(HandleOf(field), CaptionOf(field, caption).c_str());
    if (Uses3DLibrary()) RepaintFieldControl(field);
}

void SetDefaultButtonStyle(Field field, bool isDefault) {
    if (isDefault && HasStyle(HandleOf(field), BS_DEFPUSHBUTTON)) return;
    SendTo(field, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    ::UpdateWindow(HandleOf(field));
}

void SetFieldCheckState(Field field, bool checked) {
    SendTo(field, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

}  // namespace runtime::display
