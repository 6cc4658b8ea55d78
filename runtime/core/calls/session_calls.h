// The function codes that concern the runtime as a whole.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// Releases everything that the session holds. A later call starts a new session.
void EndSession();

Result OnEndSession(ParameterBlock block);

/// `TextBlock`: receives as much of the version as fits, not filled up.
Result OnGetVersion(ParameterBlock block);

/// Answers the `DisplayKind`.
Result OnQueryWindowed(ParameterBlock block);

/// `NameBlock`: the first three characters count.
Result OnSetRuntimePrefix(ParameterBlock block);

Result OnUseNewPool(ParameterBlock block);

/// `TextBlock`: the option text; a length of 0 removes it.
Result OnSetOptions(ParameterBlock block);

/// `HandleBlock`: the address of a `FileMissingCallback`, or 0.
Result OnSetFileCallback(ParameterBlock block);

}  // namespace runtime
