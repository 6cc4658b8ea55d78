/*
 * Supplies the traits that the runtime expects from its build, and a client that calls the
 * dispatcher directly.
 */
#include "tests/runtime/support/linked_runtime.h"

#include "runtime/core/seams/build_traits.h"

// Initialised at compile time, so it is ready before any static constructor runs.
constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = kFunctionCodeLimit,
    .version = "test",
    .defaultPrefix = "PLD",
    .traceLineEnd = "\r\n",
    .warnsOfOverwrittenTrace = true,
    // As the form printer's library, which the shipped ones are not.
    .holdsEndSessionHandshake = true,
    .dragsItems = true,
};

support::RuntimeClient support::LinkedRuntime() {
    return RuntimeClient(
        [](const std::int16_t* code, void* block) -> int { return runtime::DispatchFunction(code, block); });
}
