// The other end of a connection, played by hand. Its messages are spelled out here and in the tests,
// and share no code with the package.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>

#include "tests/remotecall/support/package.h"

namespace support {

/// The bytes of a text such as "7F 22 00".
std::string Hex(std::string_view digits);
std::string U16(std::uint16_t number);
std::string U32(std::uint32_t number);

/// `text`, filled up with zero bytes.
std::string Field(std::string text, std::size_t width);

/// Bytes without runs, which no packing shortens.
std::string Noise(std::size_t size);

std::string Framed(const std::string& body);
std::string Proposal(std::uint32_t flags, const std::string& name = "TESSALIN21");
std::string Verdict(std::uint32_t flags, char status = 0);

std::string Plain(const std::string& value);
std::string Runs(std::uint32_t size, const std::string& records);
/// Adds the end record.
std::string Delta(std::uint32_t size, const std::string& records = "");
std::string Change(std::uint32_t offset, const std::string& bytes);

std::string Request(const std::string& program, int count, int total, const std::string& arguments);
std::string Reply(int count, int total, const std::string& arguments, const char* code = "24");

std::string Push(const std::string& path);
std::string Block(const std::string& bytes);
std::string Query(const std::string& name);
std::string Version(std::uint32_t time, std::uint32_t size, const std::string& path);

inline const std::string kYes = Hex("7F 59 7F");
inline const std::string kNo = Hex("7F 4E 7F");
inline const std::string kQuit = Hex("7F 23 7F");
inline const std::string kBlockRequest = Hex("7F 2C 7F");
inline const std::string kCopyEnd = Hex("7F 2D 7F");
inline const std::string kListEnd = Hex("7F 31 7F");
inline const std::string kSkip = Hex("7F 32 7F");

class RawPeer {
public:
    RawPeer() = default;
    explicit RawPeer(common::Socket socket);

    void send(const std::string& bytes) const;
    void expect(const std::string& bytes) const;

    void answer(const std::string& expected, const std::string& reply) const {
        expect(expected);
        send(reply);
    }

    /// Expects the connection to end, with nothing more having been sent.
    void expectClose() const;

    void stopSending() const { ::shutdown(socket_.get(), SD_SEND); }

private:
    std::string receive(std::size_t count) const;

    common::Socket socket_;
};

/// Whether the reports since the last look hold `text`.
testing::AssertionResult Reported(std::string_view text, const std::string& folder = ".");

class AgainstRawPeer : public testing::Test {
protected:
    void load(const Configuration& lines = {});

    /// Plays `script` on another thread while `action` runs, and answers what that answers.
    static auto During(const std::function<void()>& script, const auto& action) {
        const std::jthread other(script);
        return action();
    }

    LoopbackPort port;
    RawPeer peer;
    std::optional<Package> package;
};

/// The library as a client of a server that the test plays.
class AgainstRawServer : public AgainstRawPeer {
protected:
    /// Takes the client's next connection.
    void accept();
    void acceptAndAgree(std::uint32_t proposed = 0x80, std::uint32_t answered = 0x280);
};

/// The library as the server of a client that the test plays. No thread is needed, since the client's
/// messages can wait in the socket.
class AgainstRawClient : public AgainstRawPeer {
protected:
    /// Connects anew, sends `opening`, and answers what `StartServer` then answers.
    int start(const std::string& opening, const std::string& directory = "");
    void startAndAgree(std::uint32_t proposed = 0x80, std::uint32_t answered = 0x280);

    /// Sends `messages` and answers what `GetRequest` then answers.
    int request(const std::string& messages);

    /// The same when nothing ever follows `messages`.
    int requestLast(const std::string& messages);

    /// Has the server work through `messages`, which are not calls.
    void serve(const std::string& messages) { EXPECT_EQ(request(messages + Request("NEXT", 0, 0, "")), 0); }

    // Each is longer than the library takes it to be.
    std::string program = std::string(90, '#');
    std::string data = std::string(60010, '#');
    std::string information = std::string(340, '#');
};

}  // namespace support
