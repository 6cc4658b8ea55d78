// The designed panel's menu as "$menupan" shows it: one line for each item, indented by its level, and the
// menu made again of the lines that the user edited.
#pragma once

#include <cstddef>
#include <span>

#include "editor/dialogs/dialog_values.h"
#include "editor/menus/menu_editor.h"

namespace editor {

using MenuLine = MenuEditorValues::Line;

/// In a line's last column: the item is chosen without taking the input.
inline constexpr char kCancelMark = 'x';

/// The lines of the menu's items, each indented by its level, into lines that are blank.
void FillLines(MenuBlock& block, MenuEditorValues& values);

/// The menu made again of the lines that are not blank, in their order. A line no deeper than one below the
/// line before hangs under the last item of the level above it.
void RebuildMenu(MenuBlock& block, const MenuEditorValues& values);

/// A blank line at `at`, the lines after it moving down. Nothing when the last line is taken: no line is
/// lost.
void InsertLine(MenuEditorValues& values, std::size_t at);

/// The line at `at` taken out, the lines after it moving up and a blank one at the end.
void DeleteLine(MenuEditorValues& values, std::size_t at);

/// A number in all the digits of a column, and the number that a column's digits give.
void PutDigits(std::span<char> field, int value);
int DigitsOf(std::span<const char> field);

}  // namespace editor
