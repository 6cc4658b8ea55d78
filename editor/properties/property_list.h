// The property list: the rows of the properties window, one for each attribute of the current object, in
// a value area that this module owns and the properties panel shows.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/calls/blocks.h"
#include "editor/properties/property_tables.h"

namespace editor {

#pragma pack(push, 1)

/// The properties panel's value area. Its layout and the panel's fields are one contract.
struct PropertyListArea {
    static constexpr std::size_t kRows = 300;
    static constexpr std::size_t kLongTextRoom = 3000;

    struct RowValues {
        std::array<char, 30> label;
        std::array<char, 30> value;
    };
    std::array<RowValues, kRows> rows;
    /// What the properties panel's fields take; the long text lies behind it.
    static constexpr std::size_t kShownLength = sizeof(RowValues) * kRows;
    /// Where a long text is edited, in place of its cell.
    std::array<char, kLongTextRoom> longText;
};
static_assert(sizeof(PropertyListArea) == 21000);

/// A protection letter for each of the two fields of every row.
struct PropertyStateArea {
    struct RowStates {
        char label;
        char value;
    };
    std::array<RowStates, PropertyListArea::kRows> rows;
};
static_assert(sizeof(PropertyStateArea) == 600);

#pragma pack(pop)

/// Shows the properties of the edited panel, with its own header values and not the working ones.
void ListPanelProperties(const PanelBlock& panel);

/// Lists the properties of the current object again, in the properties window: those of the panel when
/// no object is current. When the program lists the objects itself, it is told so instead (event -21).
void RefreshPropertyList();

/// The object tree has chosen an object: when the program is told to list it, the choice is confirmed
/// with Enter behind the event.
void MarkTreeSelectionPending();

/// The codes of the rows behind the table's rows, which belong to the field's control.
enum ControlRowCode : std::int16_t {
    kPlainControlRow = 0,
    kBooleanControlRow = -1,
    kEventControlRow = -2,
    kSaveFileRow = -3,
    /// From here on the code chooses a picker of the editor's own.
    kFirstPickerCode = 9000,
    kColorPickerCode = 9001,
    kFontPickerCode = 9002,
    kLongTextCode = 9003,
};

/// What the list shows now.
struct PropertyRowsShown {
    std::int16_t objectCode;
    std::span<const PropertyDescriptor> table;
    std::size_t tableRows;
    std::size_t rowCount;
    /// Null before the first list.
    PropertyListArea* values;
    PropertyStateArea* states;
    /// Of each row behind the table's rows.
    std::span<const std::int16_t> itemCodes;
};
const PropertyRowsShown& ShownProperties();

/// A picker that has stored the row's text in the object itself marks it, so that the row's cell is not
/// applied over it. Entering the cell again clears the mark.
void MarkRowStored(std::size_t row, bool stored);
bool IsRowStored(std::size_t row);

/// The row whose text the long-text buffer holds while it is edited, or none. `text` is the row's whole
/// text, of which the first `edited` bytes of the buffer are edited; what follows them is kept.
void HoldLongText(std::optional<std::size_t> row, std::string_view text = {},
                  std::size_t edited = PropertyListArea::kLongTextRoom);
std::optional<std::size_t> LongTextRow();

/// A text of which only the beginning was edited: the edited beginning, then the blanks that ended the
/// beginning before, then the rest as it was, so that nothing moves apart or is lost.
std::string JoinedLongText(std::string_view edited, std::string_view before, std::size_t editedLength);

/// The text that the list holds for a row: the long-text buffer's, trimmed, when it holds the row's, else
/// the cell's.
std::string_view RowText(std::size_t row);

/// Forgets the list and its areas, whose panel is gone once the editor has closed its windows.
void FreePropertyList();

}  // namespace editor
