#include <filesystem>

#include "remotecall/client/calls.h"
#include "remotecall/client/services.h"
#include "remotecall/server/call_messages.h"
#include "tests/remotecall/support/raw_peer.h"
#include "tests/support/wait.h"

namespace support {
namespace {

using namespace std::string_literals;

TEST(RemoteEndToEnd, CallsSurviveARestartOfTheServerBetweenThem) {
    StandInServer server({.server = kAllPacking});
    Configure(server.port(), {.client = kAllPacking});
    const Package package;
    std::string item = Noise(60000);
    for (int restarts = 0; restarts < 2; ++restarts) {
        for (const char* program : {"BUMP", "BUMP", "LAST"}) {
            ASSERT_EQ(package.callServer(program, item), 0) << TakeErrors();
        }
        ASSERT_TRUE(WaitUntil([&] { return !server.isServing(); }));
    }
    EXPECT_TRUE(item == Noise(60000).replace(0, 1, "\4"));
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(TakeErrors(), "");
}

TEST(RemoteEndToEnd, CgiRequestsAndCommandsWork) {
    const StandInServer server({.server = kAllPacking});
    Configure(server.port(), {.client = kAllPacking});
    const Package package;
    for (const std::string who : {"Ann", "Bob"}) {
        std::string request = "[Form Literal]\nWHO=" + who;
        ASSERT_EQ(package.callServer("PAGE", request), 0);
        EXPECT_EQ(request.substr(0, 11), "Hello " + who + " \n");
    }
    EXPECT_EQ(package.callServer("PAGE", "short"s), 207);

    const auto command = [&](const char* host, std::string directory, std::string line) {
        std::string result = "????#";
        const int answer = package.callWith("RemoteCommand", result, Padded(host, 90), directory, line, "Y"s);
        return result + std::to_string(answer);
    };
    std::filesystem::create_directory("server/sub");
    EXPECT_EQ(command("127.0.0.1", Padded("sub", 300), "cmd /c echo>made"), "0001#0");
    EXPECT_TRUE(FileExists("server/sub/made"));
    EXPECT_EQ(command("127.0.0.1", "", Padded("cmd /c echo>cut", 249) + "x"), "????#205");
    EXPECT_EQ(command("", "", "cmd /c echo>cut"), "????#205");
    EXPECT_FALSE(FileExists("server/sub/cut"));
    EXPECT_EQ(package.callWith("RemoteCommand", "????"s), 110);
    EXPECT_EQ(package.callWith("RemoteCommand", "???"s, ""s, ""s, ""s, ""s), 111);
}

TEST(RemoteEndToEnd, AServerPushesAFileToAClientThatWaitsForRawData) {
    const StandInServer server(
        {.client = "AutoDisconnect=TRUE\n", .rest = "[RemotePrograms]\nBACK=CLIENT\n"});
    PutFile("server/raw.mode", "pushed");
    Configure(1);
    const Package package;
    const int socket = package.call("ConnectToRPCServerEx", "127.0.0.1", server.port(), "for the listener");
    ASSERT_NE(socket, 0);

    // The server pushes before it reads, so the client must not speak first.
    const std::string data = Noise(3'000'000);
    EXPECT_EQ(package.receiveRaw("GetDataFromRPCServer", socket), "ready");
    EXPECT_EQ(FileContents("pushed.txt"), "pushed");
    EXPECT_EQ(package.call("SendDataToRPCServer", socket, data.data(), data.size()), 1);
    EXPECT_TRUE(package.receiveRaw("GetDataFromRPCServer", socket) == data);
}

class RemoteCobol : public testing::Test {
protected:
    RemoteCobol() { ::SetEnvironmentVariableA("COB_PRE_LOAD", "tslsrv32"); }

    static ChildProcess Start(const std::string& command, const std::string& folder = ".") {
        return ChildProcess(BuildPath(command), folder);
    }

    /// For a server that listens by itself, and so must be told a port.
    static void ConfigureBothForAFreePort() {
        const std::uint16_t port = PortForALaterServer();
        Configure(port, {.server = kAllPacking}, "server");
        Configure(port, {.client = kAllPacking + "RetryOnConnect=TRUE\n"});
    }
};

TEST_F(RemoteCobol, TwentyArgumentsSurviveACallErrorAndAServerCrash) {
    const StandInServer server({.server = kAllPacking}, "tests/remote_server.exe");
    Configure(server.port(),
              {.client = kAllPacking + "DataLog=data.log\nLogTotal=TRUE\nLogTotalInterval=30\n"});
    EXPECT_EQ(Start("tests/remote_client.exe CRASH").wait(), 0u) << TakeErrors();
    EXPECT_EQ(server.connectionCount(), 2);
    EXPECT_EQ(TakeErrors("server"), "");

    const std::string log = FileContents("data.log"), line = "sending compression percentage is ";
    EXPECT_GT(std::stoi(log.substr(log.find(line) + line.size())), 80)
        << "The requests were not sent as deltas.";
}

TEST_F(RemoteCobol, ModeDServesOneClientUntilItQuits) {
    ConfigureBothForAFreePort();
    const ChildProcess server = Start("tests/remote_server.exe D", "server");
    EXPECT_EQ(Start("tests/remote_client.exe").wait(), 0u) << TakeErrors();
    EXPECT_EQ(server.wait(), 0u) << TakeErrors("server");
}

TEST_F(RemoteCobol, ModeIServesOneRequestOfEachConnection) {
    ConfigureBothForAFreePort();
    ::WritePrivateProfileStringA("ClientConfig", "CommLog", "comm.log", ".\\tessalin.ini");
    const ChildProcess server = Start("tests/remote_server.exe i", "server");
    EXPECT_EQ(Start("tests/remote_client.exe").wait(), 0u) << TakeErrors();
    EXPECT_EQ(TakeErrors("server"), "");

    const std::string log = FileContents("comm.log");
    for (const std::string& received : {U32(0x283), Hex("A4"), Hex("A6")}) {
        EXPECT_NE(log.find(" bytes\n" + received + "\n"), log.npos);
    }
}

TEST_F(RemoteCobol, DirectModeGoesThroughTheClientLibrary) {
    Configure(1);
    PutFile("direct.in", Request("CHANGE", 1, 8, Plain("0041rest")) + Request("OTHER", 0, 0, "") + kQuit);
    EXPECT_EQ(Start("tests/remote_server.exe -1").wait(), 0u) << TakeErrors();
    EXPECT_EQ(FileContents("direct.out"), Reply(1, 8, Plain("0042rest")) + "|" + Hex("7F 26 7F") + "||");
}

TEST_F(RemoteCobol, TheCopybooksDeclareTheItemsAsTheLibraryReadsThem) {
    using namespace remotecall;
    using namespace remotecall::cobol_items;
    constexpr std::size_t kSizesInTheCopybook = 20;
    // In the order in which the program compares them.
    const std::size_t lengths[] = {sizeof(RemoteProgramBlock) + kSizesInTheCopybook * sizeof(ArgumentSize),
                                   sizeof(ArgumentSize),
                                   sizeof(RemoteCopyRecord),
                                   sizeof(VersionCheckRecord),
                                   sizeof(ArgDescriptor),
                                   kStartArgumentLength,
                                   kClientAddressLength,
                                   kProgramNameLength,
                                   kDataAreaLength,
                                   kInformationLength,
                                   kCommandFieldWidth - 1,
                                   kCommandFieldWidth - 1};
    std::string commandLine = "tests/remote_records.exe";
    for (const std::size_t length : lengths) commandLine += " " + std::to_string(length);

    const StandInServer server;
    Configure(server.port());
    EXPECT_EQ(Start(commandLine).wait(), 0u) << TakeErrors();
    EXPECT_TRUE(FileExists("server/made"));
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("5 arguments are required when calling RMTCMD"), errors.npos) << errors;
    EXPECT_NE(errors.find("RMTCMD - Argument 1 must be a 4 byte"), errors.npos) << errors;
}

TEST_F(RemoteCobol, TheExampleRunsWithItsOwnConfiguration) {
    PutFile("tessalin.ini", FileContents(SourcePath("examples/remotecall/tessalin.ini")));
    const std::string port = std::to_string(PortForALaterServer());
    ::WritePrivateProfileStringA("ServerConfig", "Port", port.c_str(), ".\\tessalin.ini");
    const ChildProcess server = Start("examples/remotecall/price_server.exe");
    EXPECT_EQ(Start("examples/remotecall/price_client.exe").wait(), 0u);
    EXPECT_EQ(server.wait(), 0u);
}

}  // namespace
}  // namespace support
