#include "runtime/core/base/options.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/runtime/support/linked_runtime.h"

namespace runtime {
namespace {

using support::PutFile;

std::string Option(std::string_view name) {
    return GetOption(name).value_or("(none)");
}

/// Forgets the option text, the open file and the cached value.
void StartAfresh() {
    CloseOptionFile();
    SetOptionText("");
}

TEST(Options, TextBeatsFileBeatsEnvironment) {
    for (const char* key : {"PLDAAA", "PLDBBB", "PLDCCC"}) ::SetEnvironmentVariableA(key, "environment");
    PutFile("PLD.CFG", "PLDAAA=file\r\nPLDBBB=file\r\n");
    support::LinkedRuntime().setOptions(" PLDAAA=text");

    EXPECT_EQ(Option("?AAA"), "text");
    EXPECT_EQ(Option("?BBB"), "file");
    EXPECT_EQ(Option("?CCC"), "environment");
    EXPECT_EQ(Option("?DDD"), "(none)");
    EXPECT_EQ(Option("PLDAAA"), "environment");
}

TEST(Options, KeysAndValuesAreMatchedLoosely) {
    const std::string longValue(300, 'v');
    const struct {
        const char* what;
        std::string text, file, expected;
    } cases[] = {
        {"a blank ends a value of the text", "PLDDIR=a PLDKEY=1 2", "", "1"},
        {"unless the text begins with a tab", "\tPLDKEY=1 2\t3", "", "1 2"},
        {"only leading equals signs are skipped", "PLDKEY==3;=X", "", "3;=X"},
        {"a line of the file may hold anything", "", "PLDKEY=c:\\a \xE9\r\nX", "c:\\a \xE9"},
        {"a key may stand inside a word", "", "*XPLDKEYX=1\n", "X=1"},
        {"but not right behind a false start", "", "PPLDKEY=1", "environment"},
        {"case matters", "pldkey=1", "", "environment"},
        {"the first occurrence decides", "", "PLDKEY=\r\nPLDKEY=2\r\n", "environment"},
        {"also over the file", "PLDKEY=", "PLDKEY=2", "environment"},
        {"a key does not run on into the file", "PLDK", "EY=1", "environment"},
        {"a key runs across blocks", "", std::string(509, '.') + "PLDKEY=1", "1"},
        {"so does a value", "", std::string(504, '.') + "PLDKEY=123", "123"},
        {"a long value is cut", "", "PLDKEY=" + longValue, longValue.substr(0, 255)},
        {"a long text is cut", std::string(503, '.') + "PLDKEY=12345", "", "12"},
    };
    ::SetEnvironmentVariableA("PLDKEY", "environment");
    for (const auto& [what, text, file, expected] : cases) {
        StartAfresh();
        PutFile("PLD.CFG", file);
        SetOptionText(text);
        EXPECT_EQ(Option("?KEY"), expected) << what;
    }

    ::SetEnvironmentVariableA("PLDENV", longValue.c_str());
    EXPECT_EQ(Option("?ENV"), longValue.substr(0, 254));
}

TEST(Options, TheFileIsChosenByPrefixAndEnvironment) {
    const auto fileChosen = [](const char* variable) {
        StartAfresh();
        ::SetEnvironmentVariableA("VMTCFG", variable);
        return Option("?WHO");
    };
    SetRuntimePrefix("VMT");
    PutFile("my.cfg", "VMTWHO=named");
    EXPECT_EQ(fileChosen(".;my.cfg"), "named");

    PutFile("VMT.CFG", "VMTWHO=usual");
    EXPECT_EQ(fileChosen(nullptr), "usual");
    EXPECT_EQ(fileChosen(".;my.cfg"), "usual");
    EXPECT_EQ(fileChosen("my.cfg"), "named");
    EXPECT_EQ(fileChosen("missing.cfg"), "(none)");

    PutFile("VMTMYOWN.CFG", "VMTWHO=own");
    EXPECT_EQ(fileChosen("my.cfg"), "own");
}

TEST(Options, TheFileIsSoughtOncePerSessionAndNotOnTheSearchList) {
    ::SetEnvironmentVariableA("PLDDIR", "elsewhere");
    support::LinkedRuntime().setOptions("PLDTXT=1");
    EXPECT_EQ(Option("?KEY"), "(none)");
    PutFile("PLD.CFG", "PLDKEY=1");
    EXPECT_EQ(Option("?KEY"), "(none)");

    support::LinkedRuntime().call(FunctionCode::EndSession);
    EXPECT_EQ(Option("?KEY"), "1");
    EXPECT_EQ(Option("?TXT"), "(none)");
}

TEST(Options, CfgNamesThePlaceOfTheOptionsFile) {
    ::SetEnvironmentVariableA("PLDCFG", "missing.cfg");
    support::LinkedRuntime().setOptions("PLDCFG=text");
    EXPECT_EQ(Option("?CFG"), "-1");

    StartAfresh();
    ::SetEnvironmentVariableA("PLDCFG", nullptr);
    PutFile("PLD.CFG", "PLDCFG=file\r\nPLDKEY=1\r\n");
    const std::string place = Option("?CFG");
    ASSERT_NE(place, "-1");
    EXPECT_GE(std::stoi(place), 0);
    EXPECT_EQ(Option("?KEY"), "1");
    EXPECT_EQ(Option("?CFG"), place) << "the file stays open";
}

}  // namespace
}  // namespace runtime
