// The function codes that converse a panel.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// While this is on, each conversation drops its binding when it ends, as the screen adapter needs.
void DropBindingAfterConversations(bool on);

/// The converse block.
Result OnConversePanel(ParameterBlock block);
Result OnGetInput(ParameterBlock block);

/// The block itself is the area, which the current panel uses from then on.
void OnSetValueArea(ParameterBlock block);
void OnSetColorArea(ParameterBlock block);
void OnSetStateArea(ParameterBlock block);
void OnSetSelectArea(ParameterBlock block);

}  // namespace runtime
