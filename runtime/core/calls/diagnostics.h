// The debug trace and the prompt after a failed call. Option "?DBG" chooses one or the other:
// '2' traces, '1' prompts after every failure, '3' (the default) after a failure to open or converse.
#pragma once

#include <string_view>

#include "runtime/core/calls/function_code.h"
#include "runtime/core/calls/parameter_block.h"

namespace runtime {

enum class TraceState { Undecided, Off, On };

namespace detail {
// Visible here only so that `MayTrace` costs an untraced call nothing.
extern TraceState traceState;
}  // namespace detail

/// False once it is certain that nothing will be traced.
inline bool MayTrace() {
    return detail::traceState != TraceState::Off;
}

/// Traces the start of a call. The first call reads "?DBG", unless it sets the runtime prefix that
/// the option's key is made of. Ending the session closes the trace; the next call starts another.
void TraceCallEntry(FunctionCode code);

void TraceCallReturn(Result result);

/// Traces a key or event that ended a wait on `panel`. `panelSwitchedTo` is traced too when the
/// event is a switch of windows.
void TraceKey(int key, const Name& panel, const Name& panelSwitchedTo);

/// Traces `text` as it stands, adding no line end.
void TraceText(std::string_view text);

/// Asks the user whether to abort, if the failure is one that the options want reported.
/// Does not return when they say yes.
void ReportCallError(FunctionCode code, Result result);

/// Turns the default prompts off for the rest of the process; those asked for by '1' stay.
void DisableFailurePrompts();

bool PromptsAllErrors();

}  // namespace runtime
