// The display: the function codes that it serves by itself.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime::display {

/// Shows the message box that the block describes, and writes the letter of the answer into it.
void ShowMessageBoxBlock(ParameterBlock block);

/// A `TextBlock` of key codes, which the next waits answer one by one, before anything that is typed.
void SetTypeAheadKeys(ParameterBlock block);

/// `HandleBlock`: the window that is to hold the first panel window. 0 asks that the windows in it be left
/// for the program to destroy.
void SetHostWindow(ParameterBlock block);

}  // namespace runtime::display
