/*
 * Checks the remote-call text rules on literal strings, with no connection: which server a program
 * goes to, which file names are accepted, and how CGI values are found and trimmed. The cases
 * stand in tables, most of them naming their input on failure.
 */
#include <gtest/gtest.h>

#include "remotecall/base/sections.h"
#include "remotecall/config/program_table.h"
#include "remotecall/files/safe_names.h"
#include "remotecall/server/cgi_text.h"

namespace remotecall {
namespace {

using namespace std::string_literals;

ProgramTable Loaded(const std::string& lines, ProgramTable::Defaults defaults) {
    ProgramTable table(std::move(defaults));
    // The header differs in case from the name asked for and has text behind it, yet must be
    // found. An empty answer means that no entry was refused; otherwise load names the entry.
    EXPECT_EQ(table.load(SectionLines("[remoteprograms] x\r\n" + lines, "RemotePrograms")), std::nullopt);
    return table;
}

TEST(RemotePrograms, AreFoundByNameWithExtension) {
    const ProgramTable table = Loaded(
        "PAY=host1,HOST2\r\nPAY=LATER\nTAX = HOST3\nown.x=  "
        "HOST4\n;OFF=HOST5\n\nHOME=127.0.0.1\nBARE\n[Next]\nFAR=HOST6",
        {.server = "usual", .extension = ".cbl"});
    // The first PAY counts, up to its comma. The blank before the equals sign belongs to the name,
    // so only "TAX " finds HOST3. An entry with the loopback address or without a server falls
    // back to the default.
    const std::pair<const char*, const char*> cases[] = {
        {"pay", "HOST1"},   {"Pay.Cbl", "HOST1"}, {"PAY.X", "USUAL"}, {"TAX", "USUAL"},  {"TAX ", "HOST3"},
        {"OWN.X", "HOST4"}, {";OFF", "USUAL"},    {"HOME", "USUAL"},  {"BARE", "USUAL"}, {"FAR", "USUAL"},
    };
    for (const auto& [program, server] : cases) EXPECT_EQ(table.serverOf(program), server) << program;
    // Neither a leading dot nor four letters after a dot make an extension, so both names get one
    // added.
    EXPECT_EQ(table.withExtension(".abc"), ".abc.cbl");
    EXPECT_EQ(table.withExtension("a.abcd"), "a.abcd.cbl");

    EXPECT_EQ(Loaded("PAY=HOST1", {}).serverOf("TAX"), std::nullopt);
    EXPECT_EQ(ProgramTable().load(SectionLines("[P]\nPAY=A\nTAX=\n", "P")), "TAX");
}

TEST(RemotePrograms, MoveToNewServersWhileThereIsRoom) {
    EXPECT_TRUE(Loaded("", {.server = "usual"}).hasServer("USUAL"));

    // There is room for one new server. TWO takes it, so THREE is refused, while B may still move
    // to TWO. C has no entry to change.
    ProgramTable table = Loaded("A=ONE\nB=ONE\n", {.server = "usual", .serverCountMax = 1});
    EXPECT_TRUE(table.changeServer("a", "two"));
    EXPECT_EQ(table.serverOf("A"), "TWO");
    EXPECT_FALSE(table.changeServer("B", "THREE"));
    EXPECT_TRUE(table.changeServer("B", "TWO"));
    EXPECT_FALSE(table.changeServer("C", "ONE"));
}

TEST(RemoteNames, MustStayInTheDirectory) {
    for (const char* name : {"prog.int", "sub\\a..b", "./a", "console.txt", "com10", "caf\xE9"}) {
        EXPECT_TRUE(StaysInDirectory(name)) << name;
    }
    // Windows drops the blank in ".. " and knows device names in any case and with an extension;
    // the byte B9 is a superscript one, which counts as a port digit.
    for (const char* name : {"", "..", "..\\a", "a/../../b", ".. \\a", "\\a", "/a", "\\\\host\\a", "c:a",
                             "a:stream", "nul", "sub\\Con .txt", "LPT1.a.b", "com\xB9", "CONOUT$"}) {
        EXPECT_FALSE(StaysInDirectory(name)) << name;
    }
}

TEST(RemoteCgi, VariablesAreFoundBySectionAndName) {
    // ADMIN=yes starts 250 characters into the COMMENT line and must remain part of its value.
    const std::string comment = std::string(242, 'x') + "ADMIN=yes";
    const std::string profile =
        "[Accept]\rBOTH=late\r[cgi]\r\nPATH_INFO=/info\r\nBOTH=early\nEMPTY=\nUSER_NAME=Ann\nUSER=\n"
        "[Other]\nHIDDEN=1\n[Form Literal]\nEMPTY=a=b\nPath=/bin\nCOMMENT=" +
        comment;
    // BOTH comes from [cgi], although [Accept] stands first. The empty EMPTY there lets the later
    // section answer, and its value keeps the second equals sign.
    const std::pair<const char*, std::string> cases[] = {
        {"both", "early"}, {"EMPTY", "a=b"}, {"PATH", "/bin"},     {"PATH_", "/info"}, {"USER", ""},
        {"HIDDEN", ""},    {"BOTH ", ""},    {"COMMENT", comment}, {"ADMIN", ""},
    };
    for (const auto& [name, value] : cases) EXPECT_EQ(FindCgiValue(profile, name), value) << name;
}

TEST(RemoteCgi, OutputKeepsOneCharacterOfPadding) {
    // The first character counts as text even when blank, so four blanks leave two. Zero bytes are
    // padding too.
    const std::pair<std::string, std::string> cases[] = {
        {"a b   ", "a b "}, {"full", "full"}, {" ", " "}, {"    ", "  "}, {"a\0 \0"s, "a\0"s}, {"", ""},
    };
    for (const auto& [field, text] : cases) EXPECT_EQ(CgiOutputText(field), text);
}

}  // namespace
}  // namespace remotecall
