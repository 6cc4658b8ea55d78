// The values in an entry's statement: written as the user would type them, and stored as the runtime does.
#pragma once

#include "panelcompiler/field_statement.h"
#include "runtime/fields/pictures/field_format.h"

namespace panelcompiler {

/// As far as the field has been read.
runtime::FieldFormat FormatOf(FieldDraft& field);

/// These need the field's picture and lengths.
void ReadAllowedValues(Statement& statement, FieldDraft& field);
void ReadInitialValues(Statement& statement, FieldDraft& field);

}  // namespace panelcompiler
