/*
 * Notes no call and answers false for every function code.
 */
#include "runtime/core/seams/display/session_end.h"

namespace runtime::display {

bool NoteCallForEndSession(FunctionCode, ParameterBlock) {
    return false;
}

}  // namespace runtime::display
