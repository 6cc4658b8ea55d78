// The windows in which the pickers of property values open: below the edited row, or above it when the
// row is near the end of the list, as wide as the properties window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "editor/calls/runtime_calls.h"

namespace editor {

/// Where the edited row stands in the list.
struct ShownRow {
    /// Among the rows shown, from 0.
    std::int16_t place = 0;
    /// How many rows the list shows.
    std::int16_t shown = 0;
};

/// Opens a window with the picker's panel of the editor's own file, with the properties window as its
/// parent, and places it at the row. Answers its width in cells; `cellWidth` is set to its cell width.
std::int16_t OpenPickerWindow(ShownRow row, const Name& panel, std::int16_t& cellWidth);

/// How many texts a row of a picker's list has before its scroll bar.
enum class PickerColumns { One, Two };

/// Widens the texts of the picker's repeat group 1 to the window (two share it half and half), and puts
/// the member after them (its scroll bar) at the window's right edge.
void FitPickerList(std::int16_t width, std::int16_t cellWidth, PickerColumns columns = PickerColumns::One);

/// Gives the picker's repeat group 1 as many rows as there are items.
void SetPickerRows(std::int16_t rows);

/// After a switch to another window (-3): the name of that window, which the runtime lists first.
Name WindowSwitchedTo();

/// Closes the picker's window. After a switch to another window (-3) that window is selected again, else
/// the properties window; the event block names it.
void ClosePickerWindow(EventBlock& events, const Name& panel);

/// Registers a value area with the picker's panel, which must be current.
template <typename Area>
void RegisterPickerValues(Area& values) {
    static_cast<void>(runtime::CallFunctionQuiet(runtime::FunctionCode::SetValueArea, &values));
}

/// Converses the picker's panel from the field given, in the mode of the event block's wait letter.
void ConversePicker(EventBlock& events, const Name& panel, runtime::FieldId startField);

}  // namespace editor
