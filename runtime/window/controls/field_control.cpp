/*
 * Provides what the kinds of field control have in common: place, creation, state, repainting and
 * removal. CreateFieldControl makes the window as a child of the current panel window and stores
 * its handle in the field's head, where the other functions find it. DestroyFieldControl resets
 * the handle, so null stands for a field without a control.
 */
#include "runtime/window/controls/field_control.h"

#include "common/custom_control.h"
#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/fonts/current_font.h"

namespace runtime::display {
namespace {

bool IsSystemButton(Field field) {
    return field.is(ControlType::PushButton, ControlType::CheckBox, ControlType::RadioButton);
}

bool HasSystemBorder(Field field) {
    return field.attributes().border == BorderType::Default;
}

// Buttons are left out because they draw their own edges.
bool GetsSunkenEdge(Field field) {
    return !IsBeforeWindows4() && HasFull3DLook() && !IsSystemButton(field) && HasSystemBorder(field);
}

/// The 3-D library draws a combo box's edge around it, where it would stay behind.
void InvalidateLibraryEdge(Field field) {
    const HWND window = ::GetParent(HandleOf(field));
    RECT edge = WindowRectIn(HandleOf(field), window);
    ::InflateRect(&edge, 1, 1);
    ::InvalidateRect(window, &edge, TRUE);
}

}  // namespace

ControlPlace PlaceOf(Field field, int usualHeight) {
    CellArea area = AreaInWindow(field);
    // An area without a height of its own takes the caller's usual height, converted to tenths of
    // a row like the rest of the area.
    if (area.height == 0) area.height = HeightInTenths(usualHeight);
    const RECT pixels = PixelsOfArea(area);
    return {pixels.left, pixels.top, WidthOf(pixels), HeightOf(pixels)};
}

bool HasOwnColor(Field field) {
    return GetFieldColor(field) >= kFirstOwnColor;
}

bool Uses3DLibrary() {
    return Is3DLibraryLoaded() && HasFull3DLook();
}

HWND CreateChild(const char* className, const std::string& text, DWORD style, ControlPlace place, int id,
                 DWORD extendedStyle) {
    return ::CreateWindowExA(extendedStyle, className, text.c_str(), WS_CHILD | style, place.x, place.y,
                             place.width, place.height, CurrentWindowHandle(), reinterpret_cast<HMENU>(id),
                             ModuleHandle(), nullptr);
}

HWND CreateFieldControl(Field field, ControlDesign design) {
    const bool sunken = GetsSunkenEdge(field);
    if (sunken && field.is(ControlType::Edit)) {
        // A sunken edit control moves up by one pixel, and also left if a combo box height is set:
        // 10, 20 becomes 9, 19.
        --design.place.y;
        if (GetComboBoxHeight() != 0) --design.place.x;
    }
    const HFONT font = CurrentFontHandle();
    const HWND control = CreateChild(design.className, design.text, design.style, design.place,
                                     ControlIdOf(field.id(), design.colored), sunken ? WS_EX_CLIENTEDGE : 0);
    // Must precede the font message below, since SendTo is given only the field and needs the
    // stored handle.
    StoreControlHandle(field, control);

    // Check boxes and radio buttons go to the 3-D library whatever their border, other controls
    // only with the Default border, and push buttons not at all.
    const bool gainsFromLibrary = IsSystemButton(field) || HasSystemBorder(field);
    if (gainsFromLibrary && !field.is(ControlType::PushButton) && Uses3DLibrary()) SubclassFor3D(control);
    SendTo(field, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

void PaintNewControl(HWND control) {
    // Painting each of many controls on its own would cost more than all of them with their window.
    if (!LentDC::isLentFor(::GetParent(control))) ::UpdateWindow(control);
}

void StoreControlHandle(Field field, HWND control) {
    field.head().controlHandle = reinterpret_cast<std::uint32_t>(control);
}

void DestroyFieldControl(Field field) {
    const HWND control = HandleOf(field);
    if (control == nullptr) return;

    const FieldAttributes attributes = field.attributes();
    // Has to happen while the control still exists, because the edge is worked out from its window
    // rectangle.
    if (field.is(ControlType::ComboBox) && attributes.dataType == DataType::DropDown && Uses3DLibrary()) {
        InvalidateLibraryEdge(field);
    }
    // The up-down control is a sibling and not a child of the edit control, so it would outlive
    // it. The id must be formed as in CreateUpDownControl.
    if (field.is(ControlType::Edit) && attributes.usage == Usage::SpinButton) {
        ::DestroyWindow(::GetDlgItem(::GetParent(control), kUpDownControlIds + field.id()));
    }
    ::DestroyWindow(control);
    // Keeps later calls from using a dead handle, and makes a second destruction do nothing.
    StoreControlHandle(field, nullptr);
}

void ResizeFieldControl(Field field) {
    // Only width and height are used. The position stays, and with SWP_NOREDRAW the repainting is
    // left to the caller.
    const ControlPlace place = PlaceOf(field);
    ::SetWindowPos(HandleOf(field), nullptr, 0, 0, place.width, place.height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void RepaintFieldControl(Field field) {
    // For a null handle, the system would repaint every window on the screen.
    if (const HWND control = HandleOf(field)) {
        ::InvalidateRect(control, nullptr, TRUE);
        ::UpdateWindow(control);
    }
}

void SetFieldControlState(Field field, ControlState state) {
    if (IsPaintingOnDevice()) return;
    ::ShowWindow(HandleOf(field), state == ControlState::Hidden ? SW_HIDE : SW_SHOWNA);
    // A hidden control keeps its enabled and read-only settings until the next visible state sets
    // them.
    if (state == ControlState::Hidden) return;

    ::EnableWindow(HandleOf(field), state != ControlState::Disabled);
    const bool readOnly = state == ControlState::ReadOnly;
    // ReadOnly leaves the window enabled, so its text can still be selected. Normal has to lift
    // read-only again, but only edit controls are sent that; Disabled leaves the setting as it
    // was.
    if (readOnly || (state == ControlState::Normal && field.is(ControlType::Edit))) {
        SendTo(field, EM_SETREADONLY, readOnly);
    }
}

void NotifyCustomControl(Field field) {
    if (field.attributes().dataType == DataType::CustomControl)
        SendTo(field, WM_USER, common::custom_control::kInputEnded);
}

}  // namespace runtime::display
