// All that decides how a field's value is shown and stored. The operations of this folder are functions of
// this description alone, and take and answer ANSI text.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/base/national_options.h"
#include "runtime/core/records/field_record.h"

namespace runtime {

enum class ValueForm {
    /// That of initial values, ranges and discrete values: as long as the picture says.
    Runtime,
    /// That of the calling program, with its sign convention and any length or decimals fixed for it.
    Program,
};

struct FieldFormat {
    /// As stored, with its repeat counts but without trailing blanks.
    std::string picture;
    DataType type = DataType::Any;
    std::size_t displayLength = 0;
    /// The picture is read position by position: no repeat counts, no numeric editing.
    bool isMask = false;
    /// The picture only gives a length.
    bool isFreeText = false;
    bool isImage = false;
    Justify justify = Justify::None;
    /// 0 for the type's own.
    char fillCharacter = 0;
    bool blankIfZero = false;
    /// An empty number or date is blank, not zero.
    bool emptyStaysBlank = false;
    /// Digits that are typed without a point end with the picture's decimal places.
    bool assumeDecimal = false;

    std::size_t programLength = 0;
    bool hasFixedLength = false;
    std::optional<std::size_t> fixedDecimals;
    /// The program holds the value as it is shown.
    bool programKeepsText = false;
    DateFormat dateFormat = DateFormat::YearMonthDay;

    bool decimalComma = false;
    bool separateSign = false;
    SignForm programSign = SignForm::ProgramBit;
    std::optional<int> centuryPivot;

    bool isNumeric() const { return type == DataType::Numeric; }
    bool isDate() const { return type == DataType::Date; }
    bool holdsDigits() const { return isNumeric() || isDate(); }
    char decimalPoint() const { return decimalComma ? ',' : '.'; }
};

FieldFormat DescribeFormat(const FieldLayout& layout, const FieldAttributes& attributes,
                           std::string_view picture, const PanelProperties& panel,
                           const NationalOptions& national, SignForm programSign);

/// An entry field or edit control whose text is multi-line or scrolls, and so is never edited by a picture.
bool IsScrollingEntry(const FieldAttributes& attributes);

/// The item length of a list or combo box; the maximum length of any other field.
std::size_t FieldDisplayLength(const FieldLayout& layout, const FieldAttributes& attributes);

/// What stands in a data position for which the value has nothing, or a blank.
char FieldFillChar(const FieldFormat& format);

}  // namespace runtime
