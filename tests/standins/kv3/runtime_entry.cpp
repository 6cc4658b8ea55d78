/*
 * Defines the runtime's build traits and a C entry point that passes its arguments unchanged to
 * the dispatcher and returns its result.
 */
#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/seams/build_traits.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = 128,
    .version = "stand-in",
    .defaultPrefix = "KV3",
    .traceLineEnd = "\n",
    .warnsOfOverwrittenTrace = false,
};

extern "C" int pldd(const std::int16_t* code, void* block) {
    return runtime::DispatchFunction(code, block);
}
