/*
 * Loads the shipped libraries and checks what a caller sees at the call boundary: results, bytes
 * written into its block, trace files and error prompts. Tests that need an option put its file or
 * environment variable in place before the library is loaded. A prompt holds up the call that
 * raised it, so another thread or process has to answer it.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <future>

#include "tests/support/child_process.h"
#include "tests/support/message_box.h"
#include "tests/support/runtime_client.h"

namespace {

using runtime::FunctionCode;
using support::FileContents;
using support::ShippedRuntime;

// The filler shows how far the library writes: with room 8, the six characters of 4.0.63 leave ##
// and no terminator; with room 3, only 4.0 fits and the guard stays whole.
std::string VersionIn(const ShippedRuntime& library, std::size_t room) {
    std::string block = support::TextBlockOf(std::string(room, '#')) + "guard";
    EXPECT_EQ(library.call(FunctionCode::GetVersion, block.data()), 0);
    return block.substr(sizeof(runtime::TextBlock));
}

TEST(CallInterface, EachLibraryKnowsWhatItIs) {
    const ShippedRuntime editor("pld");
    EXPECT_EQ(VersionIn(editor, 8), "4.0.63##guard");
    EXPECT_EQ(VersionIn(editor, 3), "4.0guard");
    EXPECT_EQ(editor.call(FunctionCode::QueryWindowed), 1);
    EXPECT_EQ(editor.call(FunctionCode::ReservedText), 0);
    EXPECT_EQ(editor.call(FunctionCode::SetFileCallback), 1);

    const ShippedRuntime local("kv3local");
    EXPECT_EQ(VersionIn(local, 12), "4.0.21.beta#guard");
    EXPECT_EQ(local.call(FunctionCode::QueryWindowed), 4);
    EXPECT_EQ(local.call(FunctionCode::ReservedText), 1);
    EXPECT_EQ(local.call(FunctionCode::RunPanelEditor), 1);
}

TEST(CallInterface, ResultsGoToTheBlockAndOnlyOneEntryAnswersThem) {
    const support::ShippedLibrary library("pld.dll");
    // The block starts at 1234, so the last row expects code 14 to leave it untouched.
    const struct {
        std::int16_t code, inBlock, result;
    } cases[] = {{200, 1, 1}, {-5, 1, 1}, {87, 1, 1}, {88, 0, 0}, {14, 1234, 0}};

    for (const std::string entry : {"pld", "PLD", "_pld", "_PLD", "pldd"}) {
        for (const auto& [code, inBlock, result] : cases) {
            SCOPED_TRACE(entry + " " + std::to_string(code));
            runtime::ShortBlock block{1234};
            const int answer = library.entry<runtime::RuntimeEntry>(entry.c_str())(&code, &block);
            EXPECT_EQ(answer, entry == "pldd" ? result : 0);
            EXPECT_EQ(block.returnCode, inBlock);
        }
    }
}

TEST(CallInterface, APrefixSetFirstNamesTheOptionsAndTheTrace) {
    support::PutFile("ABC.CFG", "ABCDBG=2\r\n");
    const ShippedRuntime library("pld");
    library.callWithName(FunctionCode::SetRuntimePrefix, "ABCDEF");
    library.call(FunctionCode::NoOperation);
    library.call(FunctionCode{119});
    library.call(FunctionCode::EndSession);
    library.call(FunctionCode::QueryWindowed);
    library.call(FunctionCode::EndSession);

    // The call that sets the prefix is not traced, and only its first three letters count. Codes
    // show their last two digits, so 119 becomes 19. The first call after EndSession starts the
    // next numbered file.
    EXPECT_EQ(FileContents("ABCDBG.000"), "func=14\nreturn=00\nfunc=19\nreturn=01\nfunc=16\n");
    EXPECT_EQ(FileContents("ABCDBG.001"), "func=66\nreturn=01\nfunc=16\n");
}

TEST(CallInterface, TheEnvironmentCanTurnTheTraceOn) {
    ::SetEnvironmentVariableA("KV3DBG", "2");
    const ShippedRuntime library("kv3local");
    library.call(FunctionCode{-5});
    library.call(FunctionCode::EndSession);

    // As an unsigned 16-bit number -5 is 65531, hence 31.
    EXPECT_EQ(FileContents("KV3DBG.000"), "func=31\nreturn=01\nfunc=16\n");
}

TEST(CallInterface, APromptAnsweredNoLetsTheProgramGoOn) {
    ::SetEnvironmentVariableA("PLDDBG", "1");
    // Must be started first, because the call below returns only once the box is answered.
    auto shown = std::async(std::launch::async, support::AnswerMessageBox, "PLD error", IDNO);

    EXPECT_EQ(ShippedRuntime("pld").call(FunctionCode{87}), 1);
    EXPECT_EQ(shown.get(), "Function=087 Return=001 Would you like to abort the program?");
}

TEST(CallInterface, APromptAnsweredYesEndsTheProgram) {
    // The child process runs this same test and takes this branch; went-on appears only if the
    // call returns.
    if (support::Role() == "program") {
        ShippedRuntime("pld").call(FunctionCode{87});
        return support::PutFile("went-on", "");
    }
    ::SetEnvironmentVariableA("PLDDBG", "1");
    const support::ChildProcess program = support::StartAs("program");

    ASSERT_TRUE(support::AnswerMessageBox("PLD error", IDYES));
    EXPECT_EQ(support::AnswerMessageBox("Error", IDOK), "Your application will now be closed");
    EXPECT_TRUE(program.wait());
    EXPECT_FALSE(support::FileExists("went-on"));
}

}  // namespace
