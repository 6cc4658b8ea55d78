#include <future>
#include <thread>

#include "tests/sockmsg/conversation_fixture.h"

namespace sockmsg::test {
namespace {

struct SockMsgPoint : Conversation {
    void expectEveryTransferToFail() const {
        EXPECT_EQ(terminal.send("x"), 1);
        EXPECT_EQ(terminal.next(), Answer{-1});
        EXPECT_EQ(terminal.nextByHeader(0, 2), Answer{-1});
    }

    std::future<int> connectByTelnet(const char* stationIdent = "") {
        terminal.openTelnet(std::to_string(host.port()), stationIdent);
        std::future<int> result = std::async(std::launch::async, [&] { return terminal.connect(); });
        host.accept();
        return result;
    }
};

TEST_F(SockMsgPoint, NegotiatesOverSeveralRoundsAndDropsTheBanner) {
    std::future<int> connected = connectByTelnet("DESK");
    host.send("Welcome" + Hex("FF FD 17 FF FD 18 FF FA"));
    EXPECT_EQ(host.receive(15), Hex("FF FB 17 FF FA 17") + "DESK" + Hex("FF F0 FF FB 18"));
    host.send(Hex("18 01 FF F0"));
    EXPECT_EQ(host.receive(30), Hex("FF FA 18 00") + "UNISYS-TD830-ASCII" + Hex("FF F0 FF FD 19 FF FD 03"));
    host.send(Hex("FF FB 19 FF FD 19"));
    EXPECT_EQ(host.receive(8), Hex("FF FD 19 FF FB 19 FF EF"));
    ASSERT_EQ(connected.get(), 0);

    host.send(AsRecords({"first"}));
    EXPECT_EQ(awaitNext(), Delivered("first"));
}

TEST_F(SockMsgPoint, ASilentTelnetHostIsConnectedWithoutFraming) {
    ASSERT_EQ(connectByTelnet().get(), 0);
    EXPECT_EQ(terminal.send(Hex("41 FF")), 0);
    EXPECT_EQ(terminal.send("B"), 0);
    EXPECT_EQ(host.receive(3), Hex("41 FF 42"));
    host.send(Hex("41 FF FF 1D 42"));
    EXPECT_EQ(awaitNext(), Delivered(Hex("41 FF 1D 42")));
}

TEST_F(SockMsgPoint, AHostThatClosesDuringNegotiationFailsIt) {
    for (const char* commands : {"", "FF FD 18", "FF FB 19 FF"}) {
        std::future<int> connected = connectByTelnet();
        host.send(Hex(commands));
        host.hangUp();
        EXPECT_EQ(connected.get(), 7) << commands;
        EXPECT_EQ(terminal.entry()->sSocket, kNoSocket);
        terminal.close();
    }
}

TEST_F(SockMsgPoint, CallsOutOfTurnFailAndHarmNothing) {
    expectEveryTransferToFail();
    EXPECT_EQ(terminal.connect(), 3);
    terminal.close();

    library.initPoint(nullptr, nullptr, "1000", "no number", kLoopback);
    EXPECT_EQ(terminal.connect(), 2);
    expectEveryTransferToFail();
    terminal.close();

    terminal.connectForEtx(host);
    const int negative = -1;
    EXPECT_EQ(library.sendMessage(nullptr, "x", &negative), 1);
    EXPECT_EQ(terminal.next(negative), Answer{2});
    EXPECT_EQ(library.recvMessage(), 0);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(library.termDatacomm(nullptr), 0);
    EXPECT_EQ(terminal.entry()->sSocket, kNoSocket);
    expectEveryTransferToFail();
    char byte = 0;
    EXPECT_EQ(library.peekSocketMessage(host.client(), &byte, 1), 0) << "the host's socket sees the close";
}

TEST_F(SockMsgPoint, AWindowProcedureMayCloseThePointDuringAWait) {
    terminal.connectForEtx(host);
    static const Terminal* waiting;
    waiting = &terminal;
    arrive("unended");
    ::SetTimer(
        nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) __stdcall {
            ::KillTimer(nullptr, timer);
            waiting->close();
        });
    EXPECT_EQ(awaitNext(), Answer{-1});
}

}  // namespace
}  // namespace sockmsg::test
