/*
 * Ignores these requests; their blocks are neither read nor changed.
 */
#include "runtime/core/seams/display/requests.h"

namespace runtime::display {

void ShowMessageBoxBlock(ParameterBlock) {}
void SetTypeAheadKeys(ParameterBlock) {}
void SetHostWindow(ParameterBlock) {}

}  // namespace runtime::display
