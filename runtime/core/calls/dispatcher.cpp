#include "runtime/core/calls/dispatcher.h"

#include <mutex>

#include "runtime/core/seams/display/session_end.h"

namespace runtime {
namespace {

/// Calls nest on one thread; another thread's call waits until the one under way is over.
std::recursive_mutex oneCallAtATime;

}  // namespace

std::int16_t DispatchAmongThreads(FunctionCode function, void* block) {
    // The call is noted before it waits its turn, since the call under way may wait for it.
    if (display::NoteCallForEndSession(function, ParameterBlock(block))) {
        ParameterBlock(block).as<ShortBlock>().returnCode = static_cast<std::int16_t>(Result::Failed);
        return static_cast<std::int16_t>(Result::Failed);
    }
    const std::lock_guard turn(oneCallAtATime);
    return DispatchOnThisThread(function, block);
}

}  // namespace runtime
