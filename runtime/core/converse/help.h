// Help that is asked for during a conversation: from the help file, or else from a panel in a popup window.
#pragma once

#include "runtime/core/records/field.h"

namespace runtime {

void ShowPanelHelp(Panel panel);

/// An auto-input field has its help panel run in any case, and takes the value that the user picks there.
void ShowFieldHelp(Field field);

}  // namespace runtime
