// The answers of the panel option dialogs, on the edited panel's header and its own values.
#pragma once

#include "editor/options/object_option_tables.h"

namespace editor {

const OptionDialogTable& AppearanceTable();
const OptionDialogTable& PanelInputTable();
const OptionDialogTable& NumericTable();
const OptionDialogTable& CursorControlTable();
const OptionDialogTable& PanelSupportTable();
const OptionDialogTable& ControlKeysTable();
const OptionDialogTable& CursorKeysTable();
const OptionDialogTable& PanelDataTable();
const OptionDialogTable& TextOptionsTable();
const OptionDialogTable& SizingTable();
const OptionDialogTable& ToolbarOptionsTable();

/// The control keys dialog: a row of a code in three digits and a mark for each key.
inline constexpr std::size_t kControlKeyRows = 100;
inline constexpr std::size_t kControlKeyRowLength = 4;
inline constexpr std::size_t kControlKeyDigits = 3;
inline constexpr char kNegatedMark = 'x';

/// Where the sizing dialog shows each of its answers.
enum SizingPlace : std::uint16_t {
    kSizingCellWidth = 0,
    kSizingCellHeight = 2,
    kSizingCellKind = 4,
    kSizingWidthDivision = 5,
    kSizingHeightDivision = 14,
    kSizingTotalWidth = 23,
    kSizingTotalHeight = 27,
    kSizingTotalKind = 31,
};
inline constexpr std::size_t kDivisionNameLength = 9;

}  // namespace editor
