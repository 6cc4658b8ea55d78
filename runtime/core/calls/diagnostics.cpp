/*
 * Decides once, from an option, whether calls are traced or their failures prompted for, and then
 * carries that out. TraceCallEntry makes the decision and has to run before the other functions
 * can see it. The dispatcher calls it before the handler, and ReportCallError and TraceCallReturn
 * after it. All trace output passes through TraceText, which drops it unless tracing is on.
 */
#include "runtime/core/calls/diagnostics.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <tuple>

#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/build_traits.h"
#include "runtime/core/seams/display/messages.h"

namespace runtime {

// Undecided at first, so that MayTrace lets the first call through to TraceCallEntry, where the
// option is read.
TraceState detail::traceState = TraceState::Undecided;

namespace {

using detail::traceState;

enum class PromptMode { Silent, EveryFailure, OpenFailures };

constexpr char kPromptForEveryFailure = '1';
constexpr char kTrace = '2';
constexpr char kPromptForOpenFailures = '3';
constexpr std::string_view kPrefixThatPromptsAlways = "DRN";
constexpr int kLastTraceNumber = 999;

// For these, a result other than 0 is an ordinary answer.
constexpr std::array kNeverPrompted{
    FunctionCode::ReservedQuery,   FunctionCode::LoadNextPanel,    FunctionCode::AskForFont,
    FunctionCode::AskForColor,     FunctionCode::AskForFile,       FunctionCode::QueryWindowed,
    FunctionCode::GetNextFieldDef, FunctionCode::GetNextStaticDef, FunctionCode::GetNextGroupDef,
};

struct Diagnostics {
    PromptMode promptMode = PromptMode::Silent;
    // Kept apart from the prompt mode, which ReadDebugOption sets anew at each reading, so that
    // the switch survives a new session.
    bool openFailurePromptsDisabled = false;
    File traceFile;
} state;

void WriteTraceLine(std::string line) {
    TraceText(line.append(kBuildTraits.traceLineEnd));
}

std::string TraceFileName(int number) {
    return GetRuntimePrefix() + "DBG." + FormatNumber(number, 3);
}

// Takes the first number whose file does not exist yet: with 0 and 1 present, the trace goes to
// number 2. When 0 to 999 are all taken, the count ends at 1000 and the file numbered 999 is
// overwritten.
void StartTrace() {
    int number = 0;
    while (number <= kLastTraceNumber && FileFindOnPath(TraceFileName(number))) ++number;
    state.traceFile = FileCreate(TraceFileName(std::min(number, kLastTraceNumber)));
    if (!state.traceFile) return;

    // Has to come before the warning, since TraceText writes nothing until the state is On.
    traceState = TraceState::On;
    if (number > kLastTraceNumber && kBuildTraits.warnsOfOverwrittenTrace) {
        WriteTraceLine("Caution: this file overwrote previous KV3DBG.999");
    }
}

void ReadDebugOption() {
    const char byDefault =
        GetRuntimePrefix() == kPrefixThatPromptsAlways ? kPromptForEveryFailure : kPromptForOpenFailures;
    const char choice = GetOptionLetter("?DBG").value_or(byDefault);

    // Off comes first because StartTrace raises the state to On only after its file has been
    // created; a failure there leaves the program untraced. A choice other than '1', '2' or '3'
    // leaves both trace and prompts off.
    traceState = TraceState::Off;
    state.promptMode = PromptMode::Silent;
    if (choice == kPromptForEveryFailure) state.promptMode = PromptMode::EveryFailure;
    if (choice == kPromptForOpenFailures) state.promptMode = PromptMode::OpenFailures;
    if (choice == kTrace) StartTrace();
}

std::string OpenFailurePrompt(FunctionCode code) {
    switch (code) {
        case FunctionCode::OpenFile: return "$open-file failed - abort?";
        case FunctionCode::OpenWindow: return "$open-window failed - abort?";
        case FunctionCode::ConversePanel: return "$converse-panel failed - abort?";
        default: return "";
    }
}

/// Empty when the failure passes in silence.
std::string PromptFor(FunctionCode code, Result result) {
    // Checked before the mode, so these codes stay silent even when every failure is to be
    // prompted for.
    if (std::ranges::count(kNeverPrompted, code) > 0) return "";
    if (state.promptMode == PromptMode::EveryFailure) {
        return "$Function=" + FormatNumber(static_cast<int>(code), 3) +
               " Return=" + FormatNumber(static_cast<int>(result), 3) +
               " Would you like to abort the program?";
    }
    const bool wanted = state.promptMode == PromptMode::OpenFailures && !state.openFailurePromptsDisabled;
    return wanted ? OpenFailurePrompt(code) : "";
}

}  // namespace

void TraceCallEntry(FunctionCode code) {
    if (traceState == TraceState::Undecided && code != FunctionCode::SetRuntimePrefix) ReadDebugOption();
    if (traceState != TraceState::On) return;

    // Two digits even for codes from 100 on: programs that read traces rely on the width.
    WriteTraceLine("func=" + FormatNumber(static_cast<int>(code), 2));
    // Reached only while tracing. The dispatcher still calls TraceCallReturn for this call, but
    // its line is dropped because the state is no longer On.
    if (code == FunctionCode::EndSession) {
        state.traceFile.reset();
        traceState = TraceState::Undecided;
    }
}

void TraceCallReturn(Result result) {
    WriteTraceLine("return=" + FormatNumber(static_cast<int>(result), 2));
}

void TraceKey(int key, const Name& panel, const Name& panelSwitchedTo) {
    // A wait that ends before the option has been read settles the matter: MayTrace is false from
    // here on, so later calls do not read the option.
    if (traceState == TraceState::Undecided) traceState = TraceState::Off;
    if (traceState == TraceState::Off) return;

    // A minus sign or a zero fills the first place, so that a number takes the same width with
    // either sign.
    const std::string number = (key < 0 ? "-" : "0") + FormatNumber(std::abs(key), 3);
    WriteTraceLine("key=" + number + " panel=" + std::string(panel.whole()));
    if (key == event::kWindowSwitched) WriteTraceLine("switch=" + std::string(panelSwitchedTo.whole()));
}

void TraceText(std::string_view text) {
    // A trace that cannot be written must not disturb the program that it traces.
    if (traceState == TraceState::On) std::ignore = FileWrite(state.traceFile, common::AsBytes(text));
}

void ReportCallError(FunctionCode code, Result result) {
    const std::string prompt = PromptFor(code, result);
    if (!prompt.empty()) display::RuntimeMessageBox(prompt, "$" + GetRuntimePrefix() + " error");
}

void DisableFailurePrompts() {
    state.openFailurePromptsDisabled = true;
}

bool PromptsAllErrors() {
    return state.promptMode == PromptMode::EveryFailure;
}

}  // namespace runtime
