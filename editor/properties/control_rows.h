// The rows of an ActiveX control's own properties, behind the rows of its field's table: the control is
// asked what it has, and an edited value goes to the live control and into the field's value as an item
// "/name=value", which is stored with the panel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "editor/calls/runtime_calls.h"
#include "editor/properties/property_list.h"
#include "runtime/core/records/field_record.h"

namespace editor {

#pragma pack(push, 1)

/// The block of `set-control-property` and `get-control-property` as the editor fills it: the runtime
/// hands it whole to the control's library.
struct CustomControlBlock {
    enum Request : std::int16_t {
        kValueOfNamed = 0,
        kNextProperty = 2,
        kNextExtendedProperty = 3,
        /// The values that the property may take: a count word at `value`, then `EnumeratedValue`s.
        kEnumeration = 4,
        kNextEvent = 6,
    };
    enum ValueType : std::int16_t { kBoolean = 11, kReference = 26 };
    static constexpr std::uint16_t kReadable = 0x01;
    static constexpr std::size_t kNameLength = 30;
    static constexpr std::size_t kValueLength = 80;
    /// The numbers, from the field's id to the second word of parameters; and the variable part, from the
    /// value on.
    static constexpr std::size_t kNumbersLength = 6 * sizeof(std::int16_t);
    static constexpr std::size_t kVariableLength = 1890;

    std::int16_t returnCode = 0;
    std::uint16_t lengths[6]{sizeof lengths,  kNumbersLength, kNameLength,
                             kVariableLength, sizeof fifth,   sizeof sixth};
    runtime::FieldId fieldId = 0;
    std::int16_t zero = 0;
    std::int16_t index = 0;
    std::int16_t request = 0;
    /// Not 0 for an entry that takes parameters.
    std::int16_t parameters = 0;
    std::int16_t moreParameters = 0;
    std::array<char, kNameLength> name{};
    std::array<char, kValueLength> value{};
    std::int16_t valueType = 0;
    std::int16_t referencedType = 0;
    /// The control's code for the property; from 9000 on a picker of the editor's.
    std::int16_t code = 0;
    std::uint16_t flags = 0;
    std::array<std::uint8_t, kVariableLength - kValueLength - 4 * sizeof(std::int16_t)> rest{};
    std::array<std::uint8_t, 80> fifth{};
    std::array<std::uint8_t, 10> sixth{};
};
static_assert(sizeof(CustomControlBlock) == 2036);
static_assert(offsetof(CustomControlBlock, name) - offsetof(CustomControlBlock, fieldId) ==
              CustomControlBlock::kNumbersLength);

/// One value of an enumerated property, as the control answers `kEnumeration`.
struct EnumeratedValue {
    std::array<char, 10> value;
    std::array<char, 20> description;
};
static_assert(sizeof(EnumeratedValue) == 30);

#pragma pack(pop)

/// At most this many values of an enumeration are offered.
inline constexpr std::size_t kMostEnumeratedValues = 20;

/// Appends a row for each property, extended property and event of the field's control, and the row
/// "sav_file"; no more than `rows` has room for. Answers the number of rows added. The properties
/// window must be current; it is again afterwards.
std::size_t ListControlProperties(runtime::FieldId field, std::span<PropertyListArea::RowValues> rows,
                                  std::span<std::int16_t> codes);

/// Writes the rows of a control behind the table's, each with its label, its value as the cell shows it
/// and the code that says how it is edited. The last free row is kept for the save file's, which is always
/// listed.
class ControlRowWriter {
public:
    ControlRowWriter(std::span<PropertyListArea::RowValues> rows, std::span<std::int16_t> codes);

    /// False, with nothing written, when no row but the save file's is left.
    bool add(std::string_view label, std::int16_t code, std::string_view value);
    /// The row of the save file; nothing when there is no room for a row at all.
    void addSaveFile(std::string_view value);
    std::size_t added() const { return added_; }

private:
    bool write(std::string_view label, std::int16_t code, std::string_view value);

    std::span<PropertyListArea::RowValues> rows_;
    std::span<std::int16_t> codes_;
    std::size_t added_ = 0;
};

/// The whole value of a control row, for editing it at length: the shown value of "sav_file", else what
/// the control answers, 80 characters.
std::string FetchControlPropertyText(std::size_t row);

/// What became of an edited control row. A value that is refused changes nothing.
enum class ControlRowApplied {
    Applied,
    /// The field has no room for the item, or the control for the value.
    NoRoom,
    /// The value holds a "/", which would begin a further item of the field's value.
    HoldsItemMark,
};

/// Sends an edited control row to the live control (not an event, nor "sav_file") and writes its item
/// into the field's value.
ControlRowApplied ApplyControlProperty(std::size_t row);

/// Where the item of the key ("/" and the name, "=" for a property) begins in the items, and how long it
/// is: up to the next "/" or the end. The key matches whole names only.
struct ItemPlace {
    std::size_t offset;
    std::size_t length;
};
std::optional<ItemPlace> FindPropertyItem(std::string_view items, std::string_view key);

/// A value as an item holds it: each backslash written twice; and back.
std::string DoubledBackslashes(std::string_view value);
std::string UndoubledBackslashes(std::string_view value);

/// Asks the field's control; the work window must be current.
runtime::Result AskControl(CustomControlBlock& block);

}  // namespace editor
