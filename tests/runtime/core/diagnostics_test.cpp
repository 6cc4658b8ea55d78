/*
 * Checks the two ways in which failed calls become known: a trace file and a prompt to the user.
 * Options choose between them and have to be set before the runtime call that first needs them.
 * The tests make calls that fail on purpose, then compare the trace file or the list of shown
 * messages with the exact text.
 */
#include "runtime/core/calls/diagnostics.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "runtime/core/base/key_codes.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "tests/runtime/support/linked_runtime.h"

namespace runtime {
namespace {

using support::LinkedRuntime;
using support::ShownMessages;
using Messages = std::vector<std::string>;

constexpr FunctionCode kUnusedCode{87};

// Names are padded to eight characters and key codes to four. TraceText adds no line end, so the
// entry of the next call follows directly on the same line.
TEST(Trace, HoldsKeysAndTexts) {
    SetOptionText("PLDDBG=2");
    LinkedRuntime().call(FunctionCode::ReservedText);
    TraceKey(key::kF1, "ORDER", "");
    TraceKey(event::kWindowSwitched, "ORDER", "LOOKUP");
    TraceText("endsession done");
    LinkedRuntime().call(FunctionCode::EndSession);

    EXPECT_EQ(support::FileContents("PLDDBG.000"),
              "func=20\r\nreturn=00\r\n"
              "key=0315 panel=ORDER   \r\n"
              "key=-003 panel=ORDER   \r\nswitch=LOOKUP  \r\n"
              "endsession donefunc=16\r\n");
}

// The trace takes the first free number from 000 to 999. With all of them taken it overwrites 999
// and says so in its first line.
TEST(Trace, ReusesTheLastNameWhenAllAreTaken) {
    for (int number = 0; number <= 999; ++number)
        support::PutFile("PLDDBG." + FormatNumber(number, 3), "old");
    SetOptionText("PLDDBG=2");
    LinkedRuntime().call(FunctionCode::EndSession);

    EXPECT_EQ(support::FileContents("PLDDBG.999"),
              "Caution: this file overwrote previous KV3DBG.999\r\nfunc=16\r\n");
}

// The directory does not exist, so tracing turns itself off. The call still returns its own
// result, and the user sees no message.
TEST(Trace, StaysOffWhenItsFileCannotBeMade) {
    SetOptionText("PLDDBG=2 PLDDIR=missing");
    EXPECT_EQ(LinkedRuntime().call(kUnusedCode), 1);
    EXPECT_FALSE(MayTrace());
    EXPECT_EQ(ShownMessages(), Messages{});
}

// The prefix names both the environment variable and the runtime's messages. A null option removes
// the variable, which tests the default for that prefix.
struct PromptCase {
    const char* name;
    const char* prefix;
    const char* option;
    bool withCallback;
    Messages expected;
};

// Two messages stand for four failures: the quiet call shows nothing, and neither does the
// separately reported converse failure in these cases.
Messages EveryFailure(const std::string& prefix) {
    return {"$" + prefix + " error: $Function=087 Return=001 Would you like to abort the program?",
            "$" + prefix + " error: $Function=019 Return=003 Would you like to abort the program?"};
}

using Prompt = testing::TestWithParam<PromptCase>;

TEST_P(Prompt, FollowsTheOptionAndThePrefix) {
    const PromptCase& given = GetParam();
    ::SetEnvironmentVariableA((std::string(given.prefix) + "DBG").c_str(), given.option);
    LinkedRuntime().callWithName(FunctionCode::SetRuntimePrefix, given.prefix);
    if (given.withCallback) {
        HandleBlock callback{};
        LinkedRuntime().call(FunctionCode::SetFileCallback, &callback);
    }

    LinkedRuntime().call(kUnusedCode);
    LinkedRuntime().call(FunctionCode::ReservedQuery);
    // Starts at -1 so that the 1 checked below must have been written by the call.
    ShortBlock quiet{-1};
    EXPECT_EQ(CallFunctionQuiet(kUnusedCode, &quiet), Result::Failed);
    EXPECT_EQ(quiet.returnCode, 1);
    ReportCallError(FunctionCode::ConversePanel, Result::NoMemory);

    EXPECT_EQ(ShownMessages(), given.expected);
}

// Without an option, DRN prompts for failed calls, while VMT prompts only for the reported
// converse failure and a callback silences even that. An explicit "1" prompts in spite of a
// callback.
INSTANTIATE_TEST_SUITE_P(
    Diagnostics, Prompt,
    testing::Values(
        PromptCase{"Default", "VMT", nullptr, false, {"$VMT error: $converse-panel failed - abort?"}},
        PromptCase{"DefaultWithCallback", "PLD", nullptr, true, {}},
        PromptCase{"DefaultOfDrn", "DRN", nullptr, false, EveryFailure("DRN")},
        PromptCase{"AllWithCallback", "PLD", "1", true, EveryFailure("PLD")},
        PromptCase{"Tracing", "PLD", "2", false, {}}, PromptCase{"Off", "DRN", "0", false, {}}),
    [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace runtime
