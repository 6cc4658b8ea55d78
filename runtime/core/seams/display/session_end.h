// The display: the program's calls, as far as they matter when Windows ends the user's session.
#pragma once

#include "runtime/core/calls/function_code.h"
#include "runtime/core/calls/parameter_block.h"

namespace runtime::display {

/// Called before each call of a library that asks the program to finish before the session ends. True when
/// the call must be turned away, because the program is being told of the end.
bool NoteCallForEndSession(FunctionCode code, ParameterBlock block);

}  // namespace runtime::display
