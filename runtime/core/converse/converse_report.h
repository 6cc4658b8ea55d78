// Telling the program, in the bound records, where and how its conversation ended.
#pragma once

#include "runtime/core/converse/action.h"
#include "runtime/core/records/field.h"

namespace runtime {

/// Describes the field that input has just ended on. A button is passed over, so that the record keeps the
/// field before it, unless the action is about the button itself.
void ReportEndedField(Field field, Action action);

/// Describes the field on which the next conversation should start, and makes it current.
void ReportNextField(Field field);

/// Fills in the key and the value that go with an action that ends the conversation.
void ReportEvent(Action action);

}  // namespace runtime
