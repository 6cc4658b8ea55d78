// The one road into the runtime. Calls may nest, but only on the caller's thread.
// It is inline so that an exported entry costs no second call.
#pragma once

#include <cstdint>

#include "runtime/core/calls/diagnostics.h"
#include "runtime/core/calls/function_table.h"
#include "runtime/core/seams/build_traits.h"

namespace runtime {

/// The type of the exported entries: a COBOL program passes both arguments by reference.
using RuntimeEntry = int(const std::int16_t* code, void* block);

/// Runs the code's handler and stores its result in the block's first word; where the handler leaves
/// the block untouched, the answer is 0. A code that this library lacks answers 1.
inline Result CallFunctionQuiet(FunctionCode code, void* address) {
    const ParameterBlock block(address);
    const int number = static_cast<int>(code);
    const bool known = number >= 0 && number < kBuildTraits.functionCodeCount;
    const Result result = known ? kFunctionTable[number](block) : Result::Failed;
    if (result == Result::BlockUntouched) return Result::Ok;
    block.as<ShortBlock>().returnCode = static_cast<std::int16_t>(result);
    return result;
}

/// The same for a program's call: traced, and prompted for after a failure, as option "?DBG" asks.
[[gnu::always_inline]] inline std::int16_t DispatchOnThisThread(FunctionCode function, void* block) {
    if (MayTrace()) TraceCallEntry(function);
    const Result result = CallFunctionQuiet(function, block);
    if (result != Result::Ok) ReportCallError(function, result);
    if (MayTrace()) TraceCallReturn(result);
    return static_cast<std::int16_t>(result);
}

/// The same where the end of the user's session may be under way, and other threads may call.
std::int16_t DispatchAmongThreads(FunctionCode function, void* block);

[[gnu::always_inline]] inline std::int16_t DispatchFunction(const std::int16_t* code, void* block) {
    // Read once: the handler may overwrite the caller's item.
    const FunctionCode function{*code};
    return kBuildTraits.holdsEndSessionHandshake ? DispatchAmongThreads(function, block)
                                                 : DispatchOnThisThread(function, block);
}

}  // namespace runtime
