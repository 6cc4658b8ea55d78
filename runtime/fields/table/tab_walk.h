// Where Tab and Shift+Tab lead.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

/// The nearest field in the tab order that can take the focus. The walk starts from the field's place, or
/// from the first when it has none, and answers the field there when it finds no other, may not wrap
/// round, or gives way to a tab control. Nothing when the tab order is empty.
Field NextTabField(Field from);
Field PreviousTabField(Field from);

}  // namespace runtime
