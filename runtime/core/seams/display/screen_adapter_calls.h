// The road by which the screen adapter asks the runtime for its function codes.
#pragma once

#include "runtime/core/calls/function_code.h"
#include "runtime/core/calls/parameter_block.h"

namespace runtime::display {

/// Runs the code as a program's call would: traced, and prompted for after a failure, as option "?DBG"
/// asks. Without a display the adapter opens, shows and converses nothing: every call then answers `Ok`
/// and leaves the block as it is.
Result ScreenAdapterDispatch(FunctionCode code, void* block);

}  // namespace runtime::display
