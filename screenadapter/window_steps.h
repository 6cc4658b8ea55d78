// The steps of `control-window`, which the adapter sends itself through the runtime.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace screenadapter {

/// Carries out the step that the `WindowActionBlock` names. Opening a window answers what that answers;
/// every other step answers `Ok`, and one that is not known does nothing.
runtime::Result CarryOutWindowStep(runtime::ParameterBlock parameters);

}  // namespace screenadapter
