// Both ends of a conversation on the loopback address, built on the exports of zlwsoc32.dll.
#pragma once

#include <functional>
#include <ostream>

#include "common/bytes.h"
#include "tests/sockmsg/support/socket_library.h"
#include "tests/sockmsg/support/streams.h"
#include "tests/support/wait.h"

namespace sockmsg::test {

inline constexpr char kLoopback[] = "127.0.0.1";

/// Listens on a port that the system chooses, and serves one client at a time.
class Host {
public:
    explicit Host(const SocketLibrary& library);
    Host(const Host&) = delete;
    ~Host();

    unsigned port() const;
    SOCKET listener() const { return listener_; }
    SOCKET client() const { return client_; }

    void accept();
    void hangUp();
    void send(std::string_view bytes) const;

    /// Sends each piece only when `receiver` has taken the one before, so that TCP cannot join them.
    void sendApart(const Texts& pieces, SOCKET receiver) const;

    /// Waits for `count` bytes; answers fewer if they do not come.
    std::string receive(std::size_t count) const;

private:
    const SocketLibrary& library_;
    SOCKET listener_ = 0;
    SOCKET client_ = 0;
};

struct Answer {
    int result = 0;
    std::string message;

    bool operator==(const Answer&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Answer& answer);

/// The calling program's end.
class Terminal {
public:
    static constexpr int kCapacity = 100;

    explicit Terminal(const SocketLibrary& library) : library_(library) {}

    /// Opens a telnet point, and redirects it from port 23 through its entry.
    void openTelnet(const std::string& port, const char* stationIdent = "") const;
    int connect() const { return library_.initDatacomm("", ""); }
    void close() const;

    /// These open a point and connect it to `host`.
    void connectForEtx(Host& host) const;
    void connectForRecords(Host& host) const;

    CWI* entry() const { return library_.lockByTask(::GetCurrentThread()); }
    int send(std::string_view message) const;

    /// One call each.
    Answer next(int capacity = kCapacity) const;
    Answer nextByHeader(int offset, int width, int capacity = kCapacity) const;

private:
    const SocketLibrary& library_;
};

/// Repeats `call` for as long as it answers "no message", within reason.
Answer Await(const std::function<Answer()>& call);

/// Waits until `socket` has `count` bytes that nobody has taken.
void AwaitArrival(SOCKET socket, std::size_t count);

}  // namespace sockmsg::test
