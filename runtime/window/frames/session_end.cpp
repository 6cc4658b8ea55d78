#include "runtime/window/frames/session_end.h"

#include <windows.h>

#include <atomic>
#include <chrono>

#include "common/handles.h"
#include "runtime/core/calls/diagnostics.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/seams/display/session_end.h"
#include "runtime/fields/validation/input_errors.h"
#include "runtime/window/base/window_layer.h"

namespace runtime::display {
namespace {

constexpr int kAtQuery = 1;
constexpr int kHandshake = 2;
constexpr int kOwnerClose = 4;
constexpr int kUnread = -1;

/// Windows offers to end a program that does not answer within a few seconds; a whole handshake keeps to
/// that.
constexpr auto kLongestHandshake = std::chrono::seconds(5);

enum class Step { Idle, AwaitingCall, Delivering };

/// Both threads of a handshake read and write these.
struct {
    std::atomic<int> policy = kUnread;
    /// Set once the program has called; a program that never has is not one that would be told.
    std::atomic<bool> callNoted = false;
    /// Set by each call that the handshake waits for.
    std::atomic<bool> callRecorded = false;
    std::atomic<Step> step = Step::Idle;
} state;

int Policy() {
    if (state.policy == kUnread) {
        state.policy = OptionDigit("?END", kAtQuery | kHandshake | kOwnerClose);
    }
    return state.policy;
}

bool HasHandshake() {
    return (Policy() & kHandshake) != 0;
}

bool RefuseWithBox() {
    ::MessageBoxA(nullptr, GetInputErrorText(InputError::ApplicationActive).c_str(),
                  GetInputErrorText(InputError::EndSession).c_str(), MB_ICONHAND | MB_TASKMODAL);
    return false;
}

/// False when the time ran out.
bool AwaitRecordedCall(std::chrono::steady_clock::time_point deadline) {
    while (!state.callRecorded) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        ::Sleep(1);
    }
    return true;
}

/// Tells the program through the converse call under way, and waits for its next call. False when no
/// program asked to be told, or no converse call came in time to tell it through.
bool EndSessionHandshake() {
    if (!HasHandshake()) return false;
    const common::KernelHandle event(::OpenEventA(EVENT_ALL_ACCESS, FALSE, ("PLDEV" + ProcessTag()).c_str()));
    if (!event) return false;

    const auto deadline = std::chrono::steady_clock::now() + kLongestHandshake;
    state.step = Step::AwaitingCall;
    if (!AwaitRecordedCall(deadline)) {
        state.step = Step::Idle;
        return false;
    }
    state.step = Step::Delivering;
    state.callRecorded = false;
    Pending().key = event::kEndSession;
    ::SetEvent(event.get());
    AwaitRecordedCall(deadline);
    state.step = Step::Idle;
    return true;
}

}  // namespace

bool NoteCallForEndSession(FunctionCode code, ParameterBlock block) {
    const bool converses = code == FunctionCode::GetInput || code == FunctionCode::ConversePanel;
    if (!converses && state.step == Step::Idle) return false;
    if (!HasHandshake()) return false;

    state.callNoted = true;
    // A call without a block has none to answer through, nor one to be told through.
    if (block.address() == nullptr) {
        state.callRecorded = false;
        return false;
    }
    if (converses || state.step == Step::Delivering) {
        state.callRecorded = true;
        return false;
    }
    return state.step == Step::AwaitingCall;
}

bool OnQueryEndSession() {
    if (!kBuildTraits.holdsEndSessionHandshake || (!HasHandshake() && !state.callNoted))
        return RefuseWithBox();
    // Every query of a program that has not called yet comes a step closer to letting the session end.
    if (HasHandshake() && !state.callNoted && state.policy > 0) --state.policy;
    if ((Policy() & (kHandshake | kAtQuery)) == (kHandshake | kAtQuery)) EndSessionHandshake();
    TraceText("queryendsession done");
    return true;
}

bool EndsConverseOnOwnerClose() {
    return kBuildTraits.holdsEndSessionHandshake && (Policy() & kOwnerClose) != 0;
}

void OnEndSession(bool ending) {
    if (kBuildTraits.holdsEndSessionHandshake && ending && (Policy() & (kHandshake | kAtQuery)) == kHandshake)
        EndSessionHandshake();
    TraceText("endsession done");
}

}  // namespace runtime::display
