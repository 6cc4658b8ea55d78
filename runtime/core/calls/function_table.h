#pragma once

#include <array>

#include "runtime/core/calls/function_code.h"
#include "runtime/core/calls/parameter_block.h"

namespace runtime {

using FunctionTable = std::array<Handler, kFunctionCodeLimit>;

/// The handler of every code. It is the same in all libraries; some use fewer of its entries.
extern const FunctionTable kFunctionTable;

}  // namespace runtime
