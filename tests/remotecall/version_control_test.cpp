#include <sys/utime.h>

#include <filesystem>

#include "tests/remotecall/support/raw_peer.h"

namespace support {
namespace {

using namespace std::string_literals;

// A fixed past time in seconds since 1970, so that one second more or less makes a copy newer or
// older.
constexpr int kLastYear = 1'000'000'000;
// Ends inside its section, so a test can append further settings to it as well as new sections.
const std::string kBothWays = "[AutoVersionControl]\nSource=TRUE\nDestination=TRUE\n";

void PutDatedFile(const std::string& path, std::string_view contents, int time = kLastYear) {
    PutFile(path, contents);
    // Set after the contents, since writing the file would replace the time. Access and
    // modification time are the same.
    _utimbuf times{time, time};
    ASSERT_EQ(::_utime(path.c_str(), &times), 0);
}

TEST(RemoteVersions, OnlyWhatChangedIsMoved) {
    const StandInServer server({.rest = kBothWays + "[AutoVersionControlSourceFiles]\ndown.int=out\\\n"
                                                    "[AutoVersionControlDestFiles]\nnew.int=in\\\n"});
    Configure(server.port(), {.rest = kBothWays + "[autoversioncontrolsourcefiles]\nnew.int = app\\,remark\n"
                                                  ";off\n indented\nsame\nnewer\nresized\nmissing\nafter\n"});
    PutFile("app/new.int", "new");
    // Makes the directory server/in exist before new.int is copied into it.
    PutFile("server/in/.keep", "");
    PutFile("server/out/down.int", "down");
    for (const char* name : {"same", "newer", "resized", "after"}) PutDatedFile(name, "mine");
    // "kept" has the time and the four bytes of "mine", so it stays although the contents differ.
    // "lost" is one second older and "x" is shorter, so both are replaced, the latter despite its
    // later time.
    PutDatedFile("server/same", "kept");
    PutDatedFile("server/newer", "lost", kLastYear - 1);
    PutDatedFile("server/resized", "x", kLastYear + 1);

    // Nothing asks for the copies separately: a plain call to the server brings them about.
    EXPECT_EQ(Package().callServer("ECHO"), 0);
    EXPECT_EQ(FileContents("server/in/new.int"), "new");
    EXPECT_EQ(FileContents("server/same"), "kept");
    EXPECT_EQ(FileContents("server/newer") + FileContents("server/resized"), "minemine");
    EXPECT_EQ(FileContents("down.int"), "down");
    // The missing file ends the client's list, so "after", which stands behind it, is not sent.
    // The server's own list still runs, and the call still succeeds.
    EXPECT_FALSE(FileExists("server/after"));
    EXPECT_TRUE(Reported("AutoVersionControlSourceFiles entry:\n\nmissing"));
    EXPECT_EQ(TakeErrors("server"), "");
}

TEST(RemoteVersions, ManualChecksCompareWithTheServersCopy) {
    const StandInServer server({.rest = "[ManualVersionControl]\nDefaultDir=far\\\n"});
    Configure(server.port(), {.rest = "[ManualVersionControl]\nDefaultDir=near\\\n"});
    const Package package;
    PutDatedFile("near/same", "a");
    // Same time and same size of one byte, so the check answers N without regard to the contents.
    PutDatedFile("server/far/same", "b");
    PutDatedFile("near/only", "a");

    const auto expectCheck = [&](const char* host, const std::string& name, int answer, const char* result,
                                 char flag) {
        // The record holds 4 characters of result, 80 of host, 128 of name, 1 of flag and 256 for
        // two paths. The 257 question marks fill the flag and the paths, which shows what the call
        // wrote.
        const std::string question = Padded(host, 80) + Padded(name, 128);
        std::string record = "????" + question + std::string(257, '?');
        EXPECT_EQ(package.call("VersionCheck", record.data()), answer);
        // When a check fails, the flag keeps its question mark but the paths are blanked.
        const std::string paths = flag == '?' ? "" : Padded("near\\" + name, 128) + "far\\" + name;
        EXPECT_EQ(record, result + question + flag + Padded(paths, 256));
    };
    expectCheck("", "same", 0, "0000", 'N');
    expectCheck("127.0.0.1", "only", 0, "0000", 'Y');
    expectCheck("", "absent", 0, "0007", '?');
    expectCheck("unlisted", "same", 1, "0001", '?');

    EXPECT_EQ(
        package.callWith("IntVersionCheck", "????"s, ""s, "same" + std::string(250, 'x'), "?"s, ""s, ""s), 1);
    EXPECT_TRUE(Reported("too long"));
    EXPECT_EQ(package.callWith("IntVersionCheck", "????"s, ""s, "same"s), 1);
    EXPECT_TRUE(Reported("6 arguments are required when calling VersionCheck"));
}

class RemoteVersionsServer : public AgainstRawClient {};

TEST_F(RemoteVersionsServer, TakesOnlyWhatItAnnouncedAndWhereItBelongs) {
    PutDatedFile("outside", "secret");
    std::filesystem::create_directory("home");
    load({.rest = kBothWays + "[AutoVersionControlDestFiles]\n..\\listed=\n"});
    // Each pair asks about one file and then pushes one. The first pushes the outside path itself,
    // the second the empty path it was answered, and the third a path other than the one asked
    // about.
    const std::string attacks = Query("..\\outside") + Push("..\\outside") +  //
                                Query("..\\outside") + Push("") +             //
                                Query("harmless") + Push("..\\outside");
    // This path also leads out of the directory, but the server's own list names it, so it is
    // taken.
    const std::string allowed = Query("..\\listed") + Push("..\\listed") + Block("ok") + kCopyEnd;
    EXPECT_EQ(start(Proposal(0x88) + attacks + allowed + kListEnd, "home"), 0);
    // A refused query is answered with an empty path, a missing file with its name and zeros. Of
    // the last two yeses, one is for the push and one for the block.
    peer.expect(Verdict(0x2C8) + Version(0, 0, "") + kNo + Version(0, 0, "") + kNo +
                Version(0, 0, "harmless") + kNo + Version(0, 0, "..\\listed") + kYes + kYes);
    // StartServer has made "home" the current directory, so the files made before it now lie one
    // level up.
    EXPECT_EQ(FileContents("../outside"), "secret");
    EXPECT_EQ(FileContents("../listed"), "ok");
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(RemoteVersionsServer, GoesOnAfterRefusalsButNotAfterABrokenConnection) {
    load({.rest = kBothWays + "[AutoVersionControlSourceFiles]\nfile\nfile\nfolder\nfile\nfile\n"});
    PutDatedFile("file", "abc");
    std::filesystem::create_directory("folder");
    const std::string wanted = Version(0, 0, "there");
    // One answer for each of the five entries: the push is refused, the block is refused, the
    // folder cannot be sent, the path is too long, and the last copy already has the time and the
    // 3 bytes of "abc". The server skips the last three and still ends its list.
    EXPECT_EQ(start(Proposal(0x90) + wanted + kNo + wanted + kYes + kNo + wanted +
                    Version(0, 0, std::string(250, 'x')) + Version(kLastYear, 3, "there")),
              0);
    peer.expect(Verdict(0x2B0) + Query("file") + Push("there") + Query("file") + Push("there") +
                Block("abc") + Query("folder") + kSkip + Query("file") + kSkip + Query("file") + kSkip +
                kListEnd);
    const std::string reports = TakeErrors();
    for (const char* text : {"0003", "0008", "0007", "too long"})
        EXPECT_NE(reports.find(text), reports.npos) << text;

    EXPECT_EQ(start(Proposal(0x90) + kSkip), 1);
    EXPECT_TRUE(Reported("Invalid function code received in SendServerFilesToClient"));
    EXPECT_EQ(start(Proposal(0x90) + wanted + kYes + "???"), 1);
    EXPECT_TRUE(Reported("Data stream is out of sequence in SendFileToClient"));
}

class RemoteVersionsClient : public AgainstRawServer {};

/// The text of the download window's second label.
std::string ShownText() {
    const HWND window = ::FindWindowA("TessalinWin", "Updating Files");
    if (!window) return "(no window)";
    std::string text(100, '\0');
    // The first child is the first label and its next sibling the second. The result is cut to the
    // length that was read, at most 99 characters.
    text.resize(::GetWindowTextA(::GetWindow(::GetWindow(window, GW_CHILD), GW_HWNDNEXT), text.data(), 100));
    return text;
}

TEST_F(RemoteVersionsClient, ShowsEachFileWhileItIsMoved) {
    load({.rest = kBothWays + "ShowDownloadMessage=TRUE\n[AutoVersionControlSourceFiles]\nup\n"});
    PutDatedFile("up", "");
    PutDatedFile("down", "old");
    const auto script = [&] {
        // Each look at the window comes while the client waits for the peer's next message, so the
        // text cannot change meanwhile.
        acceptAndAgree(0x98, 0x2F8);
        peer.expect(Query("up"));
        EXPECT_EQ(ShownText(), "(no window)");
        peer.send(Version(0, 0, "there"));
        peer.expect(Push("there"));
        EXPECT_EQ(ShownText(), "up");
        peer.send(kYes);
        // An empty file has no block, so the end of the copy follows the yes directly.
        peer.answer(kCopyEnd + kListEnd, Query("down"));
        // The time and the 3 bytes are those of the client's "old".
        peer.answer(Version(kLastYear, 3, "down"), Push("down"));
        peer.expect(kYes);
        EXPECT_EQ(ShownText(), "down");
        peer.send(Block("new") + kCopyEnd + kListEnd);
        peer.answer(kYes + Request("P", 0, 0, ""), Reply(0, 0, ""));
    };
    // During joins the script's thread before it returns, so the checks below see the finished
    // exchange.
    EXPECT_EQ(During(script, [&] { return package->callServer("P"); }), 0);
    EXPECT_EQ(FileContents("down"), "new");
    EXPECT_EQ(ShownText(), "(no window)");
}

}  // namespace
}  // namespace support
