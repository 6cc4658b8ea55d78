#include <filesystem>
#include <set>

#include "tests/remotecall/support/raw_peer.h"
#include "tests/support/wait.h"

namespace support {
namespace {

std::string Get(const std::string& path) {
    return Framed(Hex("2A") + Field(path, 250));
}

std::string Served(const std::string& bytes, char isLast) {
    return Framed(U32(bytes.size()) + bytes + isLast);
}

/// Shows that no temporary file was left behind.
std::set<std::string> FilesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        names.insert(file.path().filename().string());
    return names;
}

/// Wine opens this, and then fails to read it.
const std::string kUnreadableFile = "Z:\\proc\\self\\mem";

TEST(RemoteCopy, MovesFilesOfAnySizeBothWays) {
    const StandInServer server;
    Configure(server.port());
    const Package package;
    for (const std::size_t size : {3'000'001, 10'000, 0}) {
        const std::string contents = Noise(size), back = "back" + std::to_string(size);
        PutFile("local", contents);
        EXPECT_EQ(package.copy("local", 'O', "caf\xE9", 'Y'), "0000 0");
        EXPECT_EQ(package.copy(back, 'i', "caf\xE9", 'Y'), "0000 0");
        EXPECT_TRUE(FileContents(back) == contents) << size;
    }
    EXPECT_NE(::GetFileAttributesA("server\\caf\xE9"), INVALID_FILE_ATTRIBUTES);

    PutFile("server/more", "new");
    PutFile("local", "old ");
    EXPECT_EQ(package.copy("local", 'I', "more"), "0000 0");
    EXPECT_EQ(FileContents("local"), "old new");

    EXPECT_EQ(package.copy("absent", 'I', "absent"), "0003 0");
    EXPECT_FALSE(FileExists("absent"));
    EXPECT_EQ(package.copy("local", 'O', "absent\\file"), "0003 0");
    EXPECT_EQ(package.copy("absent\\file", 'I', "more"), "0004 0");
    EXPECT_EQ(package.copy("absent", 'O', "more"), "0007 0");
    EXPECT_EQ(package.copy("local", 'O', "more", 'N', "unlisted"), "???? 1");
    EXPECT_EQ(server.connectionCount(), 1);
}

class RemoteCopyClient : public AgainstRawServer {
protected:
    std::string copy(const std::function<void()>& script, const std::string& local, char direction,
                     char text = 'N') {
        return During(script, [&] { return package->copy(local, direction, "far", text); });
    }
};

TEST_F(RemoteCopyClient, ConvertsTextForAServerWithLineFeeds) {
    load();
    const std::string line(4999, 'a');
    PutFile("text", line + "\r\n" + line.substr(1) + "\r");
    const auto takeText = [&] {
        acceptAndAgree(0x80, 0x480);
        peer.answer(Push("far"), kYes);
        peer.answer(Block(line), kYes);
        peer.answer(Block("\n" + line.substr(1)), kYes);
        peer.answer(Block("\r"), kYes);
        peer.expect(kCopyEnd);
    };
    EXPECT_EQ(copy(takeText, "text", 'O', 'y'), "0000 0");

    const auto giveText = [&] {
        peer.answer(Get("far"), kYes);
        peer.answer(kBlockRequest, Served("a\n", 'N'));
        peer.answer(kBlockRequest, Served("\nb", 'Y'));
        peer.expect(kCopyEnd);
    };
    EXPECT_EQ(copy(giveText, "converted", 'I', 'Y'), "0000 0");
    EXPECT_EQ(copy(giveText, "binary", 'I'), "0000 0");
    EXPECT_EQ(FileContents("converted") + FileContents("binary"),
              "a\r\n\r\nb"
              "a\n\nb");

    const auto refuseBlock = [&] {
        peer.answer(Push("far"), kYes);
        peer.answer(Block("a\n\nb"), kNo);
    };
    EXPECT_EQ(copy(refuseBlock, "binary", 'O'), "0008 0");

    const auto expectNoEnd = [&] {
        peer.answer(Push("far"), kYes);
        peer.expectClose();
    };
    EXPECT_EQ(copy(expectNoEnd, kUnreadableFile, 'O'), "0001 205");
    EXPECT_TRUE(Reported("Could not read the following file"));
}

TEST_F(RemoteCopyClient, ABrokenGetLeavesTheLocalFile) {
    load();
    PutFile("files/local", "old");
    const std::pair<std::string, const char*> cases[] = {
        {"", "0001 207"},
        {Hex("7F FF FF FF FF") + Noise(30000), "0001 207"},
        {Hex("7F") + U32(1) + "aY?", "0002 208"},
    };
    for (const auto& [secondBlock, outcome] : cases) {
        const auto script = [&] {
            acceptAndAgree();
            peer.answer(Get("far"), kYes);
            peer.answer(kBlockRequest, Served("new", 'N'));
            peer.expect(kBlockRequest);
            peer.send(secondBlock);
            peer.stopSending();
            peer.expectClose();
        };
        EXPECT_EQ(copy(script, "files\\local", 'I'), outcome);
        EXPECT_EQ(FileContents("files/local"), "old");
        EXPECT_EQ(FilesIn("files").size(), 1u);
    }
}

class RemoteCopyServer : public AgainstRawClient {};

TEST_F(RemoteCopyServer, ServesGetsAndPushes) {
    load();
    startAndAgree();
    const std::string contents = Noise(10000), first = contents.substr(0, 5000),
                      second = contents.substr(5000);
    PutFile("file", "to be replaced");
    serve(Push("file") + Block(first) + Block(second) + kCopyEnd);
    peer.expect(kYes + kYes + kYes);

    serve(Get("absent") + Get("file") + kBlockRequest + kBlockRequest + kBlockRequest + kCopyEnd);
    peer.expect(kNo + kYes + Served(first, 'N') + Served(second, 'N') + Served("", 'Y'));

    ::SetFileAttributesA("file", FILE_ATTRIBUTE_READONLY);
    serve(Push("file") + Push("") + Push(".") + Push("nul") + Get(std::string(250, 'x')));
    peer.expect(kNo + kNo + kNo + kNo + kNo);

    EXPECT_EQ(request(Get(kUnreadableFile) + kBlockRequest), 1);
    peer.expect(kYes);
    peer.expectClose();
}

TEST_F(RemoteCopyServer, ABrokenPushLeavesTheOldFile) {
    load();
    PutFile("files/kept", "old");
    const std::string start = Push("files\\kept") + Block("new");
    const std::pair<std::string, const char*> cases[] = {
        {Hex("7F 2E FF FF FF FF 00"), "Cannot receive data from client in HandleCopyTo"},
        {Hex("7F 2D 00"), "Data stream is out of synchronization in HandleCopyTo"},
        {kQuit, "Could not download the following file:\n\nfiles\\kept"},
    };
    for (const auto& [ending, report] : cases) {
        startAndAgree();
        EXPECT_EQ(requestLast(start + ending), 1);
        EXPECT_TRUE(Reported(report));
    }

    startAndAgree();
    const auto blockTheRename = [&] {
        peer.expect(kYes + kYes);
        const common::KernelHandle reader(
            ::CreateFileA("files\\kept", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
        peer.send(kCopyEnd);
        peer.expectClose();
    };
    EXPECT_EQ(During(blockTheRename, [&] { return request(start); }), 1);
    EXPECT_TRUE(Reported("Could not download the following file"));

    EXPECT_EQ(FileContents("files/kept"), "old");
    EXPECT_EQ(FilesIn("files").size(), 1u);
}

}  // namespace
}  // namespace support
