// The printer is linked into its unit tests with the display-less runtime beneath it.
#include "runtime/core/seams/build_traits.h"

constinit const runtime::BuildTraits runtime::kBuildTraits{
    .functionCodeCount = 128,
    .version = "test",
    .defaultPrefix = "VMT",
    .traceLineEnd = "\n",
    .warnsOfOverwrittenTrace = false,
};
