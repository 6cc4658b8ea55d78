/*
 * Gathers what the layout, the attributes, the panel and the national options say about a field
 * into one FieldFormat, on which the parsing, editing and storing of values then rest.
 * DescribeFormat asks the two helpers below it for the kind of entry and the shown length, and
 * copies or condenses the rest. FieldFillChar works from a finished description instead.
 */
#include "runtime/fields/pictures/field_format.h"

namespace runtime {

FieldFormat DescribeFormat(const FieldLayout& layout, const FieldAttributes& attributes,
                           std::string_view picture, const PanelProperties& panel,
                           const NationalOptions& national, SignForm programSign) {
    // Without the flag the decimals stay unset rather than 0: DecimalPlaces takes 0 as a real
    // count, and falls back on the picture only when there is none.
    const bool hasFixedDecimals = attributes.programData.has(ProgramData::FixedDecimals);
    // Either the panel or the field can alone keep an empty number blank.
    return {
        .picture = std::string(common::Trimmed(picture)),
        .type = attributes.dataType,
        .displayLength = FieldDisplayLength(layout, attributes),
        .isMask = attributes.specialFormat == SpecialFormat::Special,
        .isFreeText = IsScrollingEntry(attributes),
        .isImage = attributes.controlType == ControlType::Image,
        .justify = attributes.justify,
        .fillCharacter = attributes.fillCharacter,
        .blankIfZero = attributes.blankIfZero == YesNo::Yes,
        .emptyStaysBlank =
            panel.initializeNumerics == YesNo::No || attributes.initializeIfNumeric == YesNo::No,
        .assumeDecimal = panel.assumeDecimal != YesNo::Default,
        .programLength = common::AsLength(layout.programLength),
        .hasFixedLength = attributes.programData.has(ProgramData::FixedLength),
        .fixedDecimals = hasFixedDecimals ? std::optional<std::size_t>(attributes.decimals) : std::nullopt,
        .programKeepsText = panel.formatNumerics == YesNo::No,
        .dateFormat = panel.programDateFormat,
        .decimalComma = national.decimalComma,
        .separateSign = national.separateSign,
        .programSign = programSign,
        .centuryPivot = national.centuryPivot,
    };
}

bool IsScrollingEntry(const FieldAttributes& attributes) {
    const ControlType type = attributes.controlType;
    const Usage usage = attributes.usage;
    return (type == ControlType::Drawn || type == ControlType::Edit) &&
           (usage == Usage::MultiLine || usage == Usage::MultiLineScrolling ||
            usage == Usage::HorizontalScrolling);
}

std::size_t FieldDisplayLength(const FieldLayout& layout, const FieldAttributes& attributes) {
    const ControlType type = attributes.controlType;
    const bool hasItems = type == ControlType::ListBox || type == ControlType::ComboBox;
    return common::AsLength(hasItems ? layout.itemLength : layout.maximumLength);
}

char FieldFillChar(const FieldFormat& format) {
    // 0 leads on to the type's own character: numbers and dates then show a missing place as '0',
    // other types as ' '.
    if (format.fillCharacter != 0) return format.fillCharacter;
    return format.holdsDigits() ? '0' : ' ';
}

}  // namespace runtime
