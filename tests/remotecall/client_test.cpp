#include <span>

#include "tests/remotecall/support/raw_peer.h"
#include "tests/support/message_box.h"
#include "tests/support/wait.h"

namespace support {
namespace {

using namespace std::string_literals;

class RemoteClient : public AgainstRawServer {
protected:
    int call(const std::function<void()>& script, auto&... items) {
        return During(script, [&] { return package->callServer("P", items...); });
    }

    /// A call that must open a new connection, and succeed.
    void expectFreshCall() {
        std::string item = "ask";
        const auto script = [&] {
            acceptAndAgree();
            peer.answer(Request("P", 1, 3, Plain("ask")), Reply(1, 3, Plain("new")));
        };
        EXPECT_EQ(call(script, item), 0);
        EXPECT_EQ(item, "new");
    }
};

TEST_F(RemoteClient, EveryFormOfCallSendsTheSameFrames) {
    load({.client = "DefaultExtension=cbl\nDataCompression=yes\nTimeOut=0\n"});
    std::string block = Padded("Pay", 80) + "????" + "0002" + "00000003" + "00000002", a = "abc", b = "de##";
    const std::jthread server([&] {
        acceptAndAgree();
        peer.answer(Hex("7F 22 00 07") + "Pay.cbl" +
                        Hex("00 02 00 00 00 05 22 00 00 00 03 61 62 63 22 00 00 00 02 64 65 7F"),
                    Hex("7F 24 00 02 00 00 00 05 22 00 00 00 03 41 42 43 22 00 00 00 02 44 45 7F"));
        peer.answer(Request("Pay.cbl", 2, 5, Plain("ABC") + Plain("DE")), Reply(1, 1, Plain("x")));
        peer.answer(Request("caf\xE9", 1, 0, Plain("")), Reply(1, 3, Plain("123")));
        peer.expect(kQuit);
        peer.expectClose();
    });

    EXPECT_EQ(package->call("RemoteProgram", block.data(), a.data(), b.data()), 0);
    EXPECT_EQ(a + b, "ABCDE##");
    EXPECT_EQ(package->callWith("IntCallRemoteProgram", block, a, b, "not sent"s), 0);
    EXPECT_EQ(a + b, "xBCDE##");

    std::string name = "caf\xE9 \t ";
    Descriptor openLength[] = {{name.data(), name.size()}, {b.data(), 0}};
    EXPECT_EQ(package->call("IntCallRemoteProgram", "", 2, openLength), 0);
    EXPECT_EQ(b, "123#");
    EXPECT_EQ(openLength[1].length, 3u);

    package->call("ShutdownRPC");
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(RemoteClient, RefusesCallsThatItCannotMake) {
    load({.client = "DefaultServer=\n", .rest = "[RemotePrograms]\nP=local\nQ=localhost\nR=\xFF\n"});
    const std::string name = Padded("Q", 84);
    const struct {
        std::string first;
        int result;
        const char* report;
    } cases[] = {
        {name + "00020000000100000001", 1,
         "Actual number of arguments does not match RPC-ARG-COUNT in call to Q"},
        {name + "000100000005", 1, "call to Q is smaller than the corresponding value in RPC-ARG-SIZE"},
        {name + "-001", 1, "RPC-ARG-COUNT is negative"},
        {name + "0001-0000001", 1, "RPC-ARG-SIZE is negative"},
        {name + "00010000001", 1, "too short"},
        {name, 1, "too short"},
        {"%s%n", 102, "in the [ClientConfig] section\n\r\t%s%n, exited\r\n"},
    };
    for (auto [first, result, report] : cases) {
        EXPECT_EQ(package->callWith("IntCallRemoteProgram", first, "item"s), result) << report;
        EXPECT_TRUE(Reported(report));
    }
    EXPECT_EQ(package->callServer("P"), 1);
    EXPECT_EQ(TakeErrors(), "");

    EXPECT_EQ(package->callWith("IntSetPrgServer", "unlisted"s, "localhost"s), 1);
    EXPECT_EQ(package->callWith("IntSetPrgServer", "p  "s, "localhost  "s), 0);
    const auto script = [&] {
        acceptAndAgree();
        peer.answer(Request("P", 0, 0, ""), Reply(0, 0, ""));
    };
    EXPECT_EQ(call(script), 0);
}

TEST_F(RemoteClient, SavedCopiesStayInStepWithTheServer) {
    load({.client = kAllPacking});
    std::string a = Noise(30), b = Noise(20);
    const auto expectCall = [&](const std::string& sent, const std::string& reply, int result = 0) {
        EXPECT_EQ(call([&] { peer.answer(Request("P", 2, 50, sent), reply); }, a, b), result);
    };
    const auto connectAndEcho = [&] {
        acceptAndAgree(0x87, 0x287);
        peer.answer(Request("P", 2, 50, Plain(a) + Plain(b)), Reply(2, 50, Delta(30) + Delta(20)));
    };
    EXPECT_EQ(call(connectAndEcho, a, b), 0);

    a[3] = 'x';
    expectCall(Delta(30, Change(3, "x")) + Delta(20), Reply(2, 50, Delta(30, Change(0, "y")) + Delta(20)));
    EXPECT_EQ(a, "y\1\2x" + Noise(30).substr(4));
    expectCall(Delta(30) + Delta(20), Hex("7F 26 7F"), 2);
    EXPECT_TRUE(Reported("The following program could not be executed on the server:\n\nP"));

    // A CGI reply returns only the first argument, at another size.
    expectCall(Plain(a) + Plain(b), Reply(1, 4, Plain("page")));
    expectCall(Plain(a) + Plain(b), Reply(2, 50, Delta(30) + Delta(20), "A4"));
    peer.expectClose();
    EXPECT_EQ(call(connectAndEcho, a, b), 0);

    // An item that is passed twice ends with the second value, as it does without packing.
    std::span<char> start(a.data(), 20);
    const std::string before = a;
    const auto changeFirst = [&] {
        peer.answer(Request("P", 2, 50, Delta(30) + Delta(20, Change(0, "page"))),
                    Reply(2, 50, Delta(30, Change(9, "!")) + Delta(20)));
    };
    EXPECT_EQ(call(changeFirst, a, start), 0);
    EXPECT_EQ(a, before);
}

TEST_F(RemoteClient, BadRepliesWriteNothingOutsideAndTheNextCallWorks) {
    load();
    const struct {
        const char* what;
        std::string reply;
        int result;
    } cases[] = {
        {"nothing", "", 207},
        {"cut short", Reply(1, 8, Plain("12345678")).substr(0, 16), 207},
        {"too long", Reply(1, 9, Plain("123456789")), 207},
        {"far too long", Reply(1, 8, Runs(0xFFFFFFFF, Hex("21 FF FF 21"))), 207},
        {"a surplus argument", Reply(2, 9, Plain("12345678") + Plain("9")), 207},
        {"an unknown method", Reply(1, 8, Hex("24") + U32(8)), 207},
        {"an empty run", Reply(1, 8, Runs(8, Hex("21 00 00 21 21 00 08 21"))), 207},
        {"a run past the end", Reply(1, 8, Runs(8, Hex("21 00 09 21"))), 207},
        {"a literal past the end", Reply(1, 8, Runs(8, Hex("21 00 06 21 22 00 03") + "abc")), 207},
        {"a delta past the end", Reply(1, 8, Delta(8, Change(7, "ab"))), 207},
        {"a delta that wraps round", Reply(1, 8, Delta(8, Change(0xFFFFFFFF, "ab"))), 207},
        {"a delta for another size", Reply(1, 7, Delta(7)), 207},
        {"no end byte", Reply(1, 8, Plain("12345678") + "?"), 208},
        {"no reply at all", Framed("%s%s%n" + std::string(600, 'x')), 301},
    };
    for (const auto& [what, reply, result] : cases) {
        SCOPED_TRACE(what);
        std::string guarded = "<<<<itemitem>>>>";
        std::span<char> item(&guarded[4], 8);
        const auto script = [&] {
            acceptAndAgree();
            peer.answer(Request("P", 1, 8, Plain("itemitem")), reply);
            if (!reply.ends_with('\x7F')) peer.stopSending();
            peer.expectClose();
        };
        EXPECT_EQ(call(script, item), result);
        EXPECT_EQ(guarded.erase(4, 8), "<<<<>>>>");
        const std::string report = TakeErrors();
        EXPECT_TRUE(report.ends_with(", exited\r\n") && report.size() <= 257) << report;
    }
    expectFreshCall();
}

TEST_F(RemoteClient, ALateReplyDoesNotAnswerTheNextCall) {
    load({.client = "TimeOut=3\n"});
    expectFreshCall();

    std::string item = "ask";
    EXPECT_EQ(call([&] { peer.answer(Request("P", 1, 3, Plain("ask")), Hex("7F 24 00")); }, item), 207);
    EXPECT_TRUE(Reported("No response received from server, server program may have terminated abnormally"));
    peer.expectClose();
    const RawPeer slow = std::move(peer);
    slow.send(Reply(1, 3, Plain("old")).substr(3));
    expectFreshCall();
}

TEST_F(RemoteClient, StrayBytesAreShownAndSpoiledConnectionsReplaced) {
    load();
    expectFreshCall();
    EXPECT_EQ(call([&] { peer.answer(Request("P", 0, 0, ""), "abc" + Reply(0, 0, "")); }), 0);
    EXPECT_TRUE(Reported("Cobol runtime on the server.\n\nabc\x7F, exited"));

    peer.send("last words");
    expectFreshCall();
    EXPECT_TRUE(
        Reported("instead of a valid response.\nThis may be an error message generated by the Cobol "
                 "runtime on the server.\n\nlast words"));

    peer.send(Hex("7F 28 7F"));
    expectFreshCall();
    peer.stopSending();
    expectFreshCall();
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(RemoteClient, HandshakesFailCleanlyAndCannotForceOptions) {
    load({.client = "AutoDisconnect=TRUE\nPersistentDelta=TRUE\n", .rest = "[RemotePrograms]\nQ=SECOND\n"});
    const std::pair<std::string, const char*> refusals[] = {
        {Verdict(0x280, 3), "because it is not using the same\nversion of Tessaline."},
        {Verdict(0x280, 0x69) + "why",
         "valid handshake.\r\nThis may be an error message generated by the Cobol "
         "runtime on the server.\r\nwhy"},
        {"libcob: error", "\n\nlibcob: error"},
    };
    for (const auto& [verdict, report] : refusals) {
        const auto script = [&] {
            accept();
            peer.answer(Proposal(0x80), verdict);
            peer.expectClose();
        };
        EXPECT_EQ(call(script), 1);
        EXPECT_TRUE(Reported(report));
    }

    std::string blanks(50, ' ');
    const auto forceEverything = [&] {
        accept();
        peer.answer(Proposal(0x80), Verdict(0x2FF, 2));
        peer.answer(Request("P", 1, 50, Plain(blanks)), Reply(0, 0, ""));
        peer.expect(kQuit);
        peer.expectClose();
    };
    EXPECT_EQ(call(forceEverything, blanks), 0);
    EXPECT_EQ(call(forceEverything, blanks), 0);
}

TEST_F(RemoteClient, SendsCommandsInTheirFrameAndTakesTheDigitsAsTheyAre) {
    load();
    const std::string command = Framed(Hex("29") + Field("C:\\app", 250) + Field("prog arg", 250) + "y");
    const std::pair<std::string, const char*> answers[] = {
        {Framed("0001"), "0001#0"},
        {Framed("9x9x"), "9x9x#0"},
        {Hex("7F") + "00", "????#207"},
        {Hex("7F") + "0000?", "????#208"},
    };
    bool connected = false;
    for (const auto& [answer, outcome] : answers) {
        SCOPED_TRACE(outcome);
        std::string result = "????#";
        const auto script = [&] {
            if (!std::exchange(connected, true)) acceptAndAgree();
            peer.answer(command, answer);
            if (answer.ends_with('\x7F')) return;
            peer.stopSending();
            peer.expectClose();
            connected = false;
        };
        const int code = During(script, [&] {
            return package->callWith("RemoteCommand", result, Padded("127.0.0.1", 80), "C:\\app \t"s,
                                     Padded("prog arg", 300), "yes"s);
        });
        EXPECT_EQ(result + std::to_string(code), outcome);
    }
    TakeErrors();
}

TEST_F(RemoteClient, AWindowProcedureCannotDisturbAWaitingCall) {
    load();
    static const Package* library;
    static std::atomic<bool> tried;
    library = &*package;
    const auto intrude = [](HWND, UINT, UINT_PTR timer, DWORD) __stdcall {
        ::KillTimer(nullptr, timer);
        EXPECT_EQ(library->callServer("INNER"), 1);
        EXPECT_EQ(library->copy("a", 'O', "b"), "???? 1");
        EXPECT_EQ(library->call("ConnectToRPCServer", "127.0.0.1", 1), 0);
        library->call("ShutdownRPC");
        tried = true;
    };
    const auto script = [&] {
        acceptAndAgree();
        peer.expect(Request("P", 1, 3, Plain("ask")));
        EXPECT_TRUE(WaitUntil([] { return tried.load(); }));
        peer.send(Reply(1, 3, Plain("new")));
        peer.expect(kQuit);
    };
    std::string item = "ask";
    ::SetTimer(nullptr, 0, USER_TIMER_MINIMUM, intrude);
    EXPECT_EQ(call(script, item), 0);
    EXPECT_EQ(item, "new");
    EXPECT_EQ(TakeErrors(), "");
}

TEST_F(RemoteClient, LogsWhatWasMoved) {
    load({.client =
              "DataCompression=TRUE\nCommLog=comm.log\nDataLog=data.log\nLogDetail=TRUE\nLogTotal=TRUE\n"
              "LogTotalInterval=2\n"});
    std::string a(100, ' '), b = Noise(200);
    const std::string packed = Request("P", 2, 300, Runs(100, Hex("21 00 64 20")) + Plain(b));
    const auto script = [&] {
        acceptAndAgree(0x81, 0x281);
        peer.answer(packed, Reply(0, 0, ""));
        peer.answer(Request("P", 2, 400, Plain(b) + Plain(b)), Reply(0, 0, ""));
        peer.answer(packed, Reply(1, 100, Runs(100, Hex("21 00 64 20"))));
        peer.answer(Request("P", 0, 0, ""), Hex("7F 24 00 00 41 42"));
        peer.stopSending();
    };
    const auto calls = [&] {
        package->callServer("P", a, b);
        package->callServer("P", b, b);
        package->callServer("P", a, b);
        return package->callServer("P");
    };
    EXPECT_EQ(During(script, calls), 207);

    EXPECT_EQ(FileContents("data.log"),
              "Calling P with 2 arguments, 300 bytes compressed to 204 bytes\r\n"
              "    P returned 2 arguments, 0 bytes compressed to 0 bytes\r\n"
              "Calling P with 2 arguments, 400 bytes compressed to 400 bytes\r\n"
              "Current sending compression percentage is 14\r\n"
              "    P returned 2 arguments, 0 bytes compressed to 0 bytes\r\n"
              "Current return compression percentage is 0\r\n"
              "Calling P with 2 arguments, 300 bytes compressed to 204 bytes\r\n"
              "    P returned 2 arguments, 100 bytes compressed to 4 bytes\r\n"
              "Calling P with 0 arguments, 0 bytes compressed to 0 bytes\r\n"
              "Current sending compression percentage is 32\r\n");
    const std::string comm = FileContents("comm.log");
    EXPECT_TRUE(comm.starts_with("Sending 16 bytes\n" + Proposal(0x81) + "\nReceived 1 bytes\n\x7F\n"));
    EXPECT_TRUE(comm.ends_with("\nReceived 2 bytes\nAB\n"));
}

TEST_F(RemoteClient, ExchangesRawDataOnItsOwnSocket) {
    load();
    const auto connect = [&] {
        const auto script = [&] {
            accept();
            peer.answer("\xFFpay\xFF" + Proposal(0x80), Verdict(0x280));
        };
        return During(
            script, [&] { return package->call("ConnectToRPCServerEx", "localhost", port.number(), "pay"); });
    };
    int socket = connect();
    EXPECT_EQ(package->call("SendDataToRPCServer", socket, "abc", 3), 1);
    peer.answer(Hex("7F 33 00 00 00 03 61 62 63 7F"),
                Push("got.txt") + Block("text") + kCopyEnd + Query("none") +
                    Hex("7F 33 00 00 00 01 78 7F 7F 33 00 00 00 00 7F"));
    EXPECT_EQ(package->receiveRaw("GetDataFromRPCServer", socket), "x");
    EXPECT_EQ(package->receiveRaw("GetDataFromRPCServer", socket), "");
    peer.expect(kYes + kYes + Version(0, 0, "none"));
    EXPECT_EQ(FileContents("got.txt"), "text");

    std::string item = "old";
    Descriptor descriptor{item.data(), item.size()};
    peer.send(Reply(1, 3, Delta(3, Change(0, "c"))));
    EXPECT_EQ(package->call("StandardCallClientReceive", socket, 0x283, "P", 1, &descriptor, ""), 0);
    EXPECT_EQ(item, "cld");

    const std::pair<std::string, const char*> failures[] = {
        {Hex("7F 33 FF FF FF F0 61"), "Cannot get data from server in GetDataFromRPCServer"},
        {Hex("7F 33 00 00 00 01 61 62"), "Data stream is out of sequence in GetDataFromRPCServer"},
        {Hex("7F 60 7F"), "Unknown message type received in GetDataFromRPCServer"},
    };
    for (const auto& [message, report] : failures) {
        EXPECT_EQ(package->call("DisconnectFromRPCServer", socket), 1);
        peer.expectClose();
        socket = connect();
        peer.send(message);
        peer.stopSending();
        EXPECT_EQ(package->receiveRaw("GetDataFromRPCServer", socket), std::nullopt);
        EXPECT_TRUE(Reported(report));
    }
}

TEST(RemoteLibrary, LoadsOnlyWithAUsableConfiguration) {
    const auto loads = [] { return common::Library(::LoadLibraryA(BuildPath("dist/tslsrv32.dll").c_str())); };
    // The box is answered from another process, since no thread of this one can start during the load.
    if (Role() == "loader") {
        EXPECT_FALSE(loads());
        return;
    }
    const ChildProcess loader = StartAs("loader");
    const std::optional<std::string> box = AnswerMessageBox("Tessaline Server Error", IDOK);
    EXPECT_EQ(loader.wait(), 0u);
    EXPECT_EQ(box, "*Error encountered on instance " + std::to_string(::GetProcessId(loader.handle())) +
                       ", Cannot open the Tessaline initialization file: , exited");

    Configure(1, {.client = "DefaultServer=\n", .rest = "[RemotePrograms]\nPAY=\n"});
    EXPECT_FALSE(loads());
    EXPECT_TRUE(Reported("entry does not specify a server:\nPAY\nPlease add a server name"));

    Configure(1);
    const Package package;
    for (const char* name : {"REMOTEPROGRAM", "remoteprogram", "REMOTECOPY", "remotecopy", "VERSIONCHECK",
                             "versioncheck", "SHUTDOWNRPC", "ShutDownRPC", "shutdownrpc", "SvrReleaseClient",
                             "_DdeCallback@32", "_ServerDirectSend@12", "_ServerDirectGet@12"}) {
        EXPECT_TRUE(package.exports(name)) << name;
    }
    EXPECT_EQ(package.callServer("P"), 1);
    EXPECT_TRUE(Reported("while connecting to server\r\nError Code:\t10061"));
}

}  // namespace
}  // namespace support
