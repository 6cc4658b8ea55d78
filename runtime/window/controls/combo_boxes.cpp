/*
 * Creates the combo boxes of a panel's fields, fills their lists and sets their values.
 * CreateComboControl derives style and place from the field's attributes, subclasses the control
 * where it has to answer colour requests itself, and then adds the entries. All subclassed boxes
 * share one procedure and one saved class procedure. A box whose list has closed is noted and
 * repainted at the next call of RepaintClosedComboBox.
 */
#include "runtime/window/controls/combo_boxes.h"

#include <utility>

#include "runtime/core/seams/display/controls.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/controls/list_entries.h"
#include "runtime/window/drawing/control_colors.h"

namespace runtime::display {
namespace {

struct ComboState {
    // Read from the first box to be subclassed, before its procedure is replaced;
    // ComboSubclassProc hands on to it whatever it does not answer itself.
    WNDPROC classProcedure = nullptr;
    HWND closed = nullptr;
} state;

DWORD ComboKindOf(Field field) {
    const FieldAttributes& attributes = field.attributes();
    if (attributes.dataType == DataType::FixedDropDown) return CBS_SIMPLE;
    const bool onlyChooses = attributes.dataType == DataType::DropDownWithoutEntry ||
                             attributes.protection == Protection::Protected;
    return onlyChooses ? CBS_DROPDOWNLIST : CBS_DROPDOWN;
}

ControlPlace ComboPlaceOf(Field field) {
    const BorderType border = field.attributes().border;
    ControlPlace place = PlaceOf(field);
    if (border == BorderType::Thin3D) --place.y;
    // The shifts add up: with a combo box height set, Thin3D ends one pixel left and two up, None
    // one left and one up, and Default stays in place.
    if (GetComboBoxHeight() != 0 && (border == BorderType::Thin3D || border == BorderType::None)) {
        --place.x;
        --place.y;
    }
    return place;
}

bool AsksForColors(UINT message) {
    return message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX || message == WM_CTLCOLORBTN ||
           message == WM_CTLCOLORSCROLLBAR;
}

/// The parts of a combo box ask it for their colours, and not the panel window.
LRESULT CALLBACK ComboSubclassProc(HWND combo, UINT message, WPARAM wParam, LPARAM lParam) {
    hooks::WindowMessageHook();
    if (AsksForColors(message)) {
        if (const HBRUSH brush = OnCtlColor(reinterpret_cast<HDC>(wParam), combo))
            return reinterpret_cast<LRESULT>(brush);
    }
    return ::CallWindowProcA(state.classProcedure, combo, message, wParam, lParam);
}

void SubclassForColors(HWND combo) {
    if (state.classProcedure == nullptr) {
        state.classProcedure = reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(combo, GWLP_WNDPROC));
    }
    ::SetWindowLongPtrA(combo, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ComboSubclassProc));
}

/// The first item is the initial value, and no entry of the list.
void AddComboEntries(Field field, std::string_view items) {
    for (const std::string& item : SplitItems(field, SubText(items, ItemLengthOf(field)))) {
        SendTextTo(field, CB_ADDSTRING, 0, item);
    }
}

}  // namespace

void CreateComboControl(Field field, std::string_view items) {
    hooks::ControlSetupHook();
    const DWORD kind = ComboKindOf(field);
    const DWORD order = field.attributes().usage == Usage::SortedComboBox ? CBS_SORT : 0;
    const bool colored = HasOwnColor(field) || (kind == CBS_DROPDOWN && Uses3DLibrary());
    const HWND combo = CreateFieldControl(field, {.className = "COMBOBOX",
                                                  .style = WS_VSCROLL | kind | order,
                                                  .place = ComboPlaceOf(field),
                                                  .colored = colored});
    if (combo == nullptr) return;

    const bool isSubclassedByLibrary = Uses3DLibrary() && field.attributes().border == BorderType::Default;
    // With a Default border, CreateFieldControl has already given the control to SubclassFor3D, so
    // no second procedure is laid over the library's.
    if (colored && !isSubclassedByLibrary) SubclassForColors(combo);
    AddComboEntries(field, items);
    ::ShowWindow(combo, SW_SHOWNA);
    if (CurrentWindow().definition().panelListChanged != 0) ::UpdateWindow(combo);
}

void FillComboBox(Field field, std::string_view items) {
    SendTo(field, CB_RESETCONTENT);
    AddComboEntries(field, items);
}

void SetComboValue(Field field, std::string_view value) {
    const std::string item(value.substr(0, ItemLengthOf(field)));
    // A CBS_DROPDOWNLIST box has no edit part, so its value must be a selection in the list. The
    // other kinds take the text as it is, listed or not.
    if (ComboKindOf(field) != CBS_DROPDOWNLIST) return SetFieldControlText(field, item);

    // For a value that is not listed the old choice must go, or it would be read back as the user's.
    const bool isBlank = common::Trimmed(item).empty();
    // CB_FINDSTRING ignores case and accepts the first entry that begins with the item; an equal
    // length is not required.
    SendTo(field, CB_SETCURSEL, isBlank ? kNoIndex : SendTextTo(field, CB_FINDSTRING, kNoIndex, item));
}

void NoteClosedComboBox(HWND control) {
    state.closed = control;
}

void RepaintClosedComboBox() {
    // Taking the handle out gives one repaint for each noted box. A box destroyed in the meantime,
    // or none noted, fails IsWindow and is passed over.
    const HWND combo = std::exchange(state.closed, nullptr);
    if (::IsWindow(combo)) ::InvalidateRect(combo, nullptr, TRUE);
}

}  // namespace runtime::display
