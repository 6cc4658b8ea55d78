/*
 * Turns the values written in a field statement into the form that the runtime stores. FormatOf
 * describes the format from the draft as it stands, so the picture, lengths and letter case must
 * be settled before values are read. StoredForm checks each value against that format and then
 * converts it.
 */
#include "panelcompiler/field_values.h"

#include "runtime/fields/pictures/picture.h"
#include "runtime/fields/validation/input_rules.h"

namespace panelcompiler {

using namespace runtime;

namespace {

// In a date field this word is stored as it is, not converted.
constexpr std::string_view kToday = "today";

std::string StoredForm(const Statement& statement, FieldDraft& field, const std::string& typed) {
    const FieldFormat format = FormatOf(field);
    // The check and the conversion work on this copy; the message quotes what was typed.
    std::string text = typed;
    if (CheckInput(format, {.letterCase = field.attributes.letterCase, .refusesExcess = true}, text)) {
        statement.fail('"' + typed + "\" is no value of this field");
    }
    return DeEditInput(format, text, ValueForm::Runtime).value;
}

}  // namespace

FieldFormat FormatOf(FieldDraft& field) {
    // Must come before National() is read below for the separator.
    LoadNationalOptions();
    FieldFormat format =
        DescribeFormat(field.layout, field.attributes, field.text(FieldText::Format), field.panel,
                       {.separateSign = National().separateSign}, SignForm::Runtime);
    format.assumeDecimal = false;
    return format;
}

void ReadAllowedValues(Statement& statement, FieldDraft& field) {
    const Value bounds = statement.value("range").value_or(Value());
    if (!bounds.empty() && bounds.size() != 2) statement.fail("range needs a low and a high bound");
    // An open bound is null bytes of one value's length, so that the other bound keeps its place.
    const std::string open(DataLength(FormatOf(field), ValueForm::Runtime), '\0');
    for (const std::string& bound : bounds) {
        field.text(FieldText::Range) += bound.empty() ? open : StoredForm(statement, field, bound);
    }
    for (const std::string& value : statement.value("values").value_or(Value())) {
        field.text(FieldText::DiscreteValues) += StoredForm(statement, field, value);
    }
}

void ReadInitialValues(Statement& statement, FieldDraft& field) {
    std::string& own = field.text(FieldText::Value);
    statement.text("value", own);
    field.initialValues = statement.value("row-values").value_or(Value());

    const FieldFormat format = FormatOf(field);
    // Free text, or a field without a picture, keeps its values as typed.
    if (format.picture.empty() || format.isFreeText) return;
    if (!own.empty() && !(format.isDate() && own == kToday)) own = StoredForm(statement, field, own);
    // Row values have no exception for today or for an empty value; each one is checked and
    // converted.
    for (std::string& value : field.initialValues) value = StoredForm(statement, field, value);
}

}  // namespace panelcompiler
