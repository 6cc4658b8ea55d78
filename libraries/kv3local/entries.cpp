#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/seams/build_traits.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = 119,
    .version = LIBRARY_VERSION,
    .defaultPrefix = "KV3",
    .traceLineEnd = "\n",
    .warnsOfOverwrittenTrace = false,
    .takesLocalPropertyBlock = true,
    .hasOlderFieldEngine = true,
};

/// Answers 0, since COBOL would take any other answer for the program's own return code.
extern "C" int kv3local(const std::int16_t* code, void* block) {
    runtime::DispatchFunction(code, block);
    return 0;
}
