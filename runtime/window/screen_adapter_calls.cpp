/*
 * Narrows a function code to the 16 bits the dispatcher reads and casts its answer to a Result.
 */
#include "runtime/core/seams/display/screen_adapter_calls.h"

#include "runtime/core/calls/dispatcher.h"

namespace runtime::display {

Result ScreenAdapterDispatch(FunctionCode code, void* block) {
    const auto number = static_cast<std::int16_t>(code);
    return static_cast<Result>(DispatchFunction(&number, block));
}

}  // namespace runtime::display
