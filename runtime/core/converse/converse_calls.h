// The function codes that converse a panel.
#pragma once

#include "runtime/core/converse/converse_block.h"

namespace runtime {

/// Runs the conversation that the bound records describe, on a panel of the current window that is shown
/// already. `Failed` when there is no such panel.
Result GetInput();

/// From now on each conversation drops its binding when it ends, as the screen adapter needs.
void DropBindingAfterConversations();

/// The converse block.
Result OnConversePanel(ParameterBlock block);
Result OnGetInput(ParameterBlock block);

/// The block itself is the area, which the current panel uses from then on.
void OnSetValueArea(ParameterBlock block);
void OnSetColorArea(ParameterBlock block);
void OnSetStateArea(ParameterBlock block);
void OnSetSelectArea(ParameterBlock block);

}  // namespace runtime
