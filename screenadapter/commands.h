// The commands of `call-screen-adapter`.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace screenadapter {

/// Runs the command of parameter 1. A failure is written over the command as a status word.
void RunCommand(runtime::ParameterBlock block);

}  // namespace screenadapter
