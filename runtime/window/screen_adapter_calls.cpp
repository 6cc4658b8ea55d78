#include "runtime/core/seams/display/screen_adapter_calls.h"

#include "runtime/core/calls/dispatcher.h"

namespace runtime::display {

Result ScreenAdapterDispatch(FunctionCode code, void* block) {
    return CallFunctionQuiet(code, block);
}

}  // namespace runtime::display
