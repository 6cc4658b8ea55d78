#include <future>

#include "sockmsg/sockets/socket_errors.h"
#include "tests/sockmsg/conversation_fixture.h"
#include "tests/support/import_patch.h"

namespace sockmsg::test {
namespace {

/// The name that `LookUpAddress` gives every address; none when empty.
std::string reverseEntry;

hostent* WINAPI LookUpAddress(const char*, int, int) {
    static hostent entry;
    entry.h_name = reverseEntry.data();
    return reverseEntry.empty() ? nullptr : &entry;
}

struct SockMsgSockets : Conversation {
    SOCKET connectTo(std::string name) const {
        name.resize(256);
        return library.initClient(host.port(), name.data());
    }

    SOCKET connectAndAccept() {
        const SOCKET socket = connectTo(kLoopback);
        host.accept();
        return socket;
    }

    /// The result of `call`, a receive or a peek, and the bytes that it claims.
    static Answer read(decltype(SocketLibrary::recvSocketMessage) call, SOCKET socket, int length) {
        std::string buffer(common::AsLength(length), '?');
        const int count = call(socket, buffer.data(), length);
        return {count, buffer.substr(0, common::AsLength(count))};
    }

    Answer receive(SOCKET socket, int length) const {
        return read(library.recvSocketMessage, socket, length);
    }
    Answer peek(SOCKET socket, int length) const { return read(library.peekSocketMessage, socket, length); }
};

TEST_F(SockMsgSockets, AClientConnectsByNameOrAddressAndLearnsTheHostsName) {
    const struct {
        std::string given, reverseEntry, learnt;
    } cases[] = {
        {"localhost", "", "localhost"},
        {kLoopback, "here.example", "here.example"},
        {kLoopback, "", kLoopback},
        {kLoopback, std::string(300, 'n'), std::string(255, 'n')},
    };
    const support::ImportPatch resolver(library.getLibInstance(), "gethostbyaddr", LookUpAddress);
    for (const auto& test : cases) {
        EXPECT_EQ(library.pollSocketAccept(host.listener()), 0);
        reverseEntry = test.reverseEntry;
        std::string text = test.given + '\0';
        text.resize(400, '?');
        ASSERT_NE(library.initClient(host.port() + 0x10000, text.data()), 0u) << test.learnt;
        EXPECT_EQ(text.c_str(), test.learnt);
        EXPECT_EQ(text[256], '?');
        ASSERT_TRUE(support::WaitUntil([&] { return library.pollSocketAccept(host.listener()) == 1; }));
        host.accept();
    }
}

TEST_F(SockMsgSockets, FailuresAnswerTheirCodesAndLeaveNoSocketOpen) {
    const auto nextHandle = [] { return common::CreateTcpSocket().get(); };
    const SOCKET closed = nextHandle();
    char address[256] = "127.0.0.1";
    EXPECT_EQ(library.initClient(0, address), 0u);
    EXPECT_EQ(library.initServer(host.port()), 0u);
    EXPECT_EQ(nextHandle(), closed);

    EXPECT_EQ(library.acceptSocketConnection(closed), INVALID_SOCKET);
    EXPECT_EQ(library.pollSocketAccept(closed), 1);
    EXPECT_EQ(library.pollSocketRead(closed), -1);
    EXPECT_EQ(library.sendSocketMessage(closed, "x", 1), 0);
    EXPECT_EQ(receive(closed, 1), Answer{-1});
    EXPECT_EQ(peek(closed, 1), Answer{-1});

    const SOCKET open = connectAndAccept();
    EXPECT_EQ(library.sendSocketMessage(open, "x", -1), 0);
    EXPECT_EQ(receive(open, -1), Answer{-1});
    EXPECT_EQ(peek(open, -1), Answer{-1});

    EXPECT_STREQ(SockerrToString(10035), "Operation would block");
    EXPECT_STREQ(SockerrToString(10000), "Unknown");
}

TEST_F(SockMsgSockets, APeekWaitsForItsBytesAndConsumesNone) {
    const SOCKET socket = connectAndAccept();
    EXPECT_EQ(receive(socket, 4), Answer{0});
    host.send("ab");
    EXPECT_EQ(peek(socket, 2), (Answer{2, "ab"}));
    EXPECT_EQ(common::BytesWaiting(socket), 2u) << "they stay in the socket itself";

    std::future<void> sent = std::async(std::launch::async, [&] { host.sendApart({"c", "def"}, socket); });
    EXPECT_EQ(peek(socket, 4), (Answer{4, "abcd"}));
    sent.get();
    EXPECT_EQ(library.pollSocketRead(socket), 6);
    EXPECT_EQ(receive(socket, 1), (Answer{1, "a"}));

    host.hangUp();
    EXPECT_EQ(peek(socket, 6), Answer{0}) << "the peer closed one byte short";
    EXPECT_EQ(receive(socket, 6), (Answer{5, "bcdef"}));
    EXPECT_EQ(library.pollSocketRead(socket), 0);
}

TEST_F(SockMsgSockets, ASendLargerThanTheSystemsBuffersArrivesWhole) {
    const SOCKET socket = connectAndAccept();
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += std::to_string(i) + std::string(10'000, static_cast<char>(i));
    std::future<int> sent = std::async(std::launch::async, [&] {
        const std::size_t half = bytes.size() / 2;
        return library.sendSocketMessage(socket, bytes.data(), half) +
               library.sendSocketMessage(socket, &bytes[half], bytes.size() - half);
    });
    EXPECT_TRUE(host.receive(bytes.size()) == bytes);
    EXPECT_EQ(sent.get(), 2);
}

TEST_F(SockMsgSockets, AWaitDispatchesMessagesAndKeepsAQuit) {
    static std::function<void()> onTimer;
    onTimer = [&] { connectTo(kLoopback); };
    ::PostQuitMessage(42);
    ::SetTimer(
        nullptr, 0, 0, [](HWND, UINT, UINT_PTR timer, DWORD) __stdcall {
            ::KillTimer(nullptr, timer);
            onTimer();
        });
    host.accept();

    MSG message{};
    ASSERT_TRUE(::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, UINT{WM_QUIT});
    EXPECT_EQ(message.wParam, 42u);
}

}  // namespace
}  // namespace sockmsg::test
