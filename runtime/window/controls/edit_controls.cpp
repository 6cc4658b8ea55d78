/*
 * Creates edit controls and moves text and selections between them and the runtime. Style, height
 * and a possible up-down control follow from the field's attributes at creation.
 * SetFieldControlText puts text in, and GetFieldControlText takes it out again, for an edit
 * control only if its modify flag shows a change. Text that the runtime sets itself is covered by
 * an OwnTextChange, whose shared count tells such changes from typing.
 */
#include "runtime/window/controls/edit_controls.h"

#include <windows.h>

#include <commctrl.h>

#include "runtime/core/items/item_area.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/core/view/panel_geometry.h"
#include "runtime/fields/values/caller_areas.h"
#include "runtime/fields/values/field_values.h"
#include "runtime/window/base/window_layer.h"
#include "runtime/window/controls/field_control.h"
#include "runtime/window/drawing/look.h"
#include "runtime/window/drawing/surface.h"

namespace runtime::display {
namespace {

/// The most that a field of one line edits: all of it comes back.
constexpr std::size_t kLongestLine = 500;

struct EditState {
    // A count and not a flag, so that the end of an inner guard leaves an outer one in force.
    int ownChanges = 0;
} state;

DWORD StyleForUsage(const FieldAttributes& attributes) {
    // Enter makes a new line only in an unprotected field.
    const DWORD lines = ES_MULTILINE | (attributes.protection == Protection::None ? ES_WANTRETURN : 0);
    switch (attributes.usage) {
        case Usage::MultiLine: return lines;
        case Usage::MultiLineScrolling: return lines | ES_AUTOVSCROLL | WS_VSCROLL;
        case Usage::HorizontalScrolling:
            return lines | ES_AUTOVSCROLL | WS_VSCROLL | ES_AUTOHSCROLL | WS_HSCROLL;
        default: return ES_AUTOHSCROLL;
    }
}

DWORD EditStyleOf(Field field) {
    const FieldAttributes& attributes = field.attributes();
    const bool secure = attributes.protection == Protection::Secure;

    // Older systems justify only multi-line controls, but none of them masks the text of one.
    DWORD style = WS_VISIBLE | (secure ? ES_PASSWORD | ES_AUTOHSCROLL : StyleForUsage(attributes));
    if (attributes.justify == Justify::Right) style |= ES_RIGHT;
    if (attributes.justify == Justify::Centre) style |= ES_CENTER;
    if (AwayFromLeftEdge(attributes.justify) != Justify::None && !secure) style |= ES_MULTILINE;

    if (attributes.border == BorderType::Default) style |= WS_BORDER;
    if (attributes.letterCase == LetterCase::Upper) style |= ES_UPPERCASE;
    if (attributes.letterCase == LetterCase::Lower) style |= ES_LOWERCASE;
    if (CurrentWindow().state().parentId != 0) style |= WS_CLIPSIBLINGS;
    return style;
}

int EditHeightOf(Field field) {
    constexpr int kHeightWithoutBorder = 192;  // In tenths of a pixel.
    const BorderType border = field.attributes().border;
    // A height of the field's own comes first, then the general combo box height, then a default.
    // With a combo height of 20, Default gives 20, or 22 in the full 3-D look, and Thin3D gives
    // 18, each before scaling; other borders go on to the default.
    if (const int own = field.layout().height) return TenthRowsToPixels(own + (border == BorderType::Thin3D));

    if (const int combo = GetComboBoxHeight()) {
        if (border == BorderType::Default) return ScaleToScreenY(combo + (HasFull3DLook() ? 2 : 0));
        if (border == BorderType::Thin3D) return ScaleToScreenY(combo - 2);
    }
    // Dividing tenths of a pixel by the cell height gives tenths of a row: 192 / 16 is 12, or 1.2
    // rows.
    return TenthRowsToPixels(border == BorderType::Default
                                 ? HeightInTenths(kTallLineHeight)
                                 : kHeightWithoutBorder / CurrentWindow().cellHeight());
}

// Three digits give 999. Ten would give 9999999999 and are capped at INT32_MAX; the loop ends as
// soon as that is passed, so the 64-bit sum cannot overflow. No digits give 0.
int LargestNumberOf(int digits) {
    std::int64_t largest = 0;
    for (; digits > 0 && largest < INT32_MAX; --digits) largest = largest * 10 + 9;
    return static_cast<int>(std::min<std::int64_t>(largest, INT32_MAX));
}

void CreateUpDownControl(Field field, ControlPlace edit) {
    const int inset = !IsBeforeWindows4() && HasFull3DLook() ? 2 : 0;
    ::InitCommonControls();
    // With UDS_SETBUDDYINT, setting the position writes a number into the edit control, which
    // would otherwise pass for the user's typing.
    const OwnTextChange change;
    const HWND upDown = CreateChild(
        UPDOWN_CLASSA, "", WS_VISIBLE | UDS_SETBUDDYINT | UDS_AUTOBUDDY | UDS_ARROWKEYS,
        {edit.x + edit.width, edit.y, edit.height, edit.height - inset}, kUpDownControlIds + field.id());
    ::SendMessageA(upDown, UDM_SETBUDDY, reinterpret_cast<WPARAM>(HandleOf(field)), 0);
    ::SendMessageA(upDown, UDM_SETRANGE32, 0, LargestNumberOf(field.layout().programLength));
    ::SendMessageA(upDown, UDM_SETPOS, 0, 0);
}

/// A multi-line text always leaves the last position of its value blank.
std::size_t LongestTextOf(Field field) {
    // A scrolling entry with a program length of 80 holds 79 characters. The maximum length counts
    // only where the program has no value for the field.
    if (!IsScrollingEntry(field)) return kLongestLine;
    const FieldLayout& layout = field.layout();
    return common::AsLength((ProgramValueOf(field).empty() ? layout.maximumLength : layout.programLength) -
                            1);
}

}  // namespace

OwnTextChange::OwnTextChange() {
    ++state.ownChanges;
}

OwnTextChange::~OwnTextChange() {
    --state.ownChanges;
}

bool OwnTextChange::isUnderWay() {
    return state.ownChanges > 0;
}

void CreateEditControl(Field field) {
    ControlPlace place = PlaceOf(field);
    place.height = EditHeightOf(field);
    const DWORD style = EditStyleOf(field);
    const bool colored = GetFieldColor(field) != 0 || GetFocusColor(field.attributes().focusColor) != 0;
    const HWND control =
        CreateFieldControl(field, {.className = "EDIT", .style = style, .place = place, .colored = colored});

    // Comes second because the up-down control takes the edit control's stored handle as its
    // buddy.
    if (field.attributes().usage == Usage::SpinButton) CreateUpDownControl(field, place);
    if ((style & ES_MULTILINE) == 0) PaintNewControl(control);
}

void RefreshEditControl(Field field) {
    if (field.is(ControlType::Edit) && HasStyle(HandleOf(field), ES_MULTILINE))
        ::UpdateWindow(HandleOf(field));
}

void SetFieldControlText(Field field, std::string_view text) {
    if (IsScrollingEntry(field) && !ProgramValueOf(field).empty())
        text = text.substr(0, LongestTextOf(field));
    std::string shown(common::Trimmed(text));
    // The control does the positioning, so leading blanks would shift the text. If only blanks are
    // left, the search gives npos and the whole string is erased.
    if (AwayFromLeftEdge(field.attributes().justify) != Justify::None)
        shown.erase(0, shown.find_first_not_of(' '));

    const OwnTextChange change;
    ::SetWindowTextA(HandleOf(field), shown.c_str());
}

std::string GetControlText(Field field) {
    std::string text(::GetWindowTextLengthA(HandleOf(field)), '\0');
    // The reported length may exceed the real one, so the string is cut to the count that was
    // copied. The extra one is for the terminating zero.
    text.resize(::GetWindowTextA(HandleOf(field), text.data(), static_cast<int>(text.size()) + 1));
    return text;
}

std::optional<std::string> GetFieldControlText(Field field) {
    // No value means unchanged, which differs from a text that the user has emptied. Controls of
    // other types have no such flag and are always read.
    if (field.is(ControlType::Edit) && !SendTo(field, EM_GETMODIFY)) return std::nullopt;
    if (IsScrollingEntry(field) && field.attributes().specialFormat == SpecialFormat::MarkLineEnds) {
        // Makes the control include its soft line breaks in the text, so it has to precede the
        // reading.
        SendTo(field, EM_FMTLINES, TRUE);
    }
    const std::string text = GetControlText(field).substr(0, LongestTextOf(field));
    // The change now counts as fetched; the next call gives nothing until the text is modified
    // again.
    if (field.is(ControlType::Edit)) SendTo(field, EM_SETMODIFY, FALSE);
    return text;
}

void SetEditSelection(Field field, TextSelection selection) {
    // Length 0 removes the selection and ignores the start. To set just the caret, kCaretOnly is
    // needed: start 5 then gives 5 to 5, while length 3 gives 5 to 8.
    if (selection.length == 0) {
        SendTo(field, EM_SETSEL, kNoIndex, -1);
    } else {
        const int length = selection.length == TextSelection::kCaretOnly ? 0 : selection.length;
        SendTo(field, EM_SETSEL, selection.start, selection.start + length);
    }
}

TextSelection GetEditSelection(Field field) {
    const LRESULT range = SendTo(field, EM_GETSEL);
    // A bare caret comes back with length 0 and not kCaretOnly, so handing the result to
    // SetEditSelection does not restore it.
    return {LOWORD(range), HIWORD(range) - LOWORD(range)};
}

}  // namespace runtime::display
