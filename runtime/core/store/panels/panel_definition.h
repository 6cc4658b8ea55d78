// Storing and reading the record that describes a panel as a whole.
#pragma once

#include "runtime/core/records/panel.h"

namespace runtime {

/// Whether the text passes between the program's character set and the runtime's.
bool IsTranslated(PanelText text);

/// Changes the header of a loaded panel. The texts are in ANSI.
Result StorePanelHeader(Panel panel, Record header);

/// Makes or changes the current window's panel of the name in `header`, and makes it the window's panel.
Result SetPanelDefinition(Record header);

/// A panel header. Both open a default window if none is open.
Result OnSetPanelDef(ParameterBlock parameters);

/// With room for texts but no length for any, the block receives them all with their lengths. Otherwise
/// each text goes to the place that the block gives it.
Result OnGetPanelDef(ParameterBlock parameters);

}  // namespace runtime
