/*
 * Answers Ok to every function code and leaves the data untouched.
 */
#include "runtime/core/seams/display/screen_adapter_calls.h"

namespace runtime::display {

Result ScreenAdapterDispatch(FunctionCode, void*) {
    return Result::Ok;
}

}  // namespace runtime::display
