// Defining, finding and deleting the statics of a panel.
#pragma once

#include "runtime/core/items/definitions.h"

namespace runtime {

/// The first static with this id; for an id of 0, the first at this position. Or nothing.
StaticItem FindStatic(Panel panel, std::int16_t id, Position position);

/// Adds a static, or changes the one that `FindStatic` would find among those that do not lie after the
/// definition's position. The text is in ANSI. Leaves no field current.
Result SetStatic(Panel panel, Record definition);

void DeleteStatic(StaticItem item);

/// Whether the static's text passes between the program's character set and the runtime's.
bool HasTranslatedText(Record staticRecord);

/// These take a static's record, and work on the current panel.
Result OnSetStaticDef(ParameterBlock block);
Result OnGetStaticDef(ParameterBlock block);
Result OnGetNextStaticDef(ParameterBlock block);
Result OnDeleteStatic(ParameterBlock block);

}  // namespace runtime
