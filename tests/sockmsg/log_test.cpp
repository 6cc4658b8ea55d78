/*
 * Loads the library under different debug settings and checks which log files appear and what they
 * hold. `LoadWith` sets the switches just for the moment of loading, so each change of setting
 * needs a fresh library. The log names are relative, so the tests rely on an empty working
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "tests/sockmsg/support/conversation.h"

namespace sockmsg::test {
namespace {

using support::FileContents;

/// The library as loaded with these settings. They are removed at once, as later tests share the file.
std::unique_ptr<SocketLibrary> LoadWith(const char* debug, const char* verbose) {
    ::WritePrivateProfileStringA("Debug", "Debug", debug, "ZLWSOCK.INI");
    ::WritePrivateProfileStringA("Debug", "Verbose", verbose, "ZLWSOCK.INI");
    // The library must be loaded between these writes, while the settings are there. A null key
    // then removes the whole section.
    auto library = std::make_unique<SocketLibrary>();
    ::WritePrivateProfileStringA("Debug", nullptr, nullptr, "ZLWSOCK.INI");
    return library;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(SockMsgLog, IsWrittenOnlyWhenSwitchedOnAndUnderItsFirstName) {
    // "true" does not count as on, and the null pointer deletes the key, which tests the default.
    // `writeLog` still answers 1 when logging is off.
    for (const char* off : {"Off", "true", static_cast<const char*>(nullptr)}) {
        const auto library = LoadWith(off, "on");
        library->openLog("off.log");
        EXPECT_EQ(library->writeLog("text"), 1);
        EXPECT_TRUE(std::filesystem::is_empty("."));
    }
    for (const char* on : {"oN", "YES", "1"}) {
        const auto library = LoadWith(on, "off");
        EXPECT_EQ(library->writeLog("before there is a file"), 0);
        library->openLog("first.log");
        // The second name is ignored once a file is open; all the text below ends up in the first.
        library->openLog("second.log");
        EXPECT_EQ(library->writeLog(on), 1);
        // The percent sign must come out unchanged, which shows that the text is not used as a
        // format.
        EXPECT_EQ(library->writeLog("100%s"), 1);
        EXPECT_EQ(library->getLibInstance(), ::GetModuleHandleA("zlwsoc32.dll"));
    }
    // The three libraries append to one file, and each starts counting its lines at 1.
    EXPECT_EQ(FileContents("first.log"),
              "00000001 oN\r\n00000002 100%s\r\n00000001 YES\r\n00000002 100%s\r\n"
              "00000001 1\r\n00000002 100%s\r\n");
}

TEST(SockMsgLog, DumpsFiftyBytesUnlessVerboseIntoAFileNamedSafely) {
    const struct {
        const char *remoteAddress, *fileStart;
        bool verbose;
    } cases[] = {
        {nullptr, "ZlWSock_", false},
        {"10.0.0.7", "ZlWSock_10.0.0.7_", true},
        {"x\\..\\../c:%s Y", "ZlWSock_x....csY_", false},
    };
    // The address becomes part of the file name without its backslashes, slash, colon, percent
    // sign and blank, so it cannot lead into another directory.
    for (const auto& test : cases) {
        ::SetEnvironmentVariableA("REMOTE_ADDR", test.remoteAddress);
        const auto library = LoadWith("yes", test.verbose ? "yes" : "off");
        library->initPoint(nullptr, nullptr, "1000", "", "");
        // The 40 blanks and 12 bytes make 52, dumped ten to a row. The fifth row ends at byte 50,
        // so 59 5A appear on a sixth row only when verbose.
        Terminal(*library).send(std::string(40, ' ') + Hex("41 00 7F 7E FF 35 36 37 38 39 59 5A"));

        const std::string log =
            FileContents(test.fileStart + std::to_string(::GetCurrentProcessId()) + ".log");
        EXPECT_TRUE(log.starts_with("00000001 Enter INIT_POINT\r\n")) << log;
        EXPECT_TRUE(Contains(log, "  1  2  3  4  5  6  7  8  9 10  ....*....1\r\n")) << log;
        EXPECT_TRUE(Contains(log, " 41 00 7F 7E FF 35 36 37 38 39  A..~.56789\r\n")) << log;
        // The 26 blanks stand for eight absent bytes of three columns each and the gap of two
        // before the text.
        EXPECT_EQ(Contains(log, " 59 5A" + std::string(26, ' ') + "YZ\r\n"), test.verbose) << log;
        EXPECT_EQ(Contains(log, " Exit  AddCWIEntryByTask\r\n"), test.verbose) << log;
    }
}

}  // namespace
}  // namespace sockmsg::test
