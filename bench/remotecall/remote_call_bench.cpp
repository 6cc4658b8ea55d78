// Remote calls and copies, against bare sockets that move the same bytes between two processes.

#include <winsock2.h>

#include <psapi.h>

#include <algorithm>
#include <list>
#include <string>
#include <thread>

#include "bench/support/measure.h"
#include "common/environment.h"
#include "tests/remotecall/support/package.h"
#include "tests/support/wait.h"

namespace {

using namespace std::chrono_literals;
using namespace support;

constexpr std::size_t kFileSize = 50'000'000;
constexpr std::size_t kBlockMessage = 5007;
constexpr std::size_t kBlockAnswer = 3;
constexpr int kBlocks = kFileSize / 5000;
constexpr int kCopyRounds = 3;
constexpr int kClients = 50;

/// What the bare peer is to do next: so many times, take one size and answer the other.
struct Order {
    int times;
    std::size_t asked, answered;
};

bool Receive(SOCKET socket, char* bytes, std::size_t size) {
    while (size > 0) {
        const int count = ::recv(socket, bytes, size, 0);
        if (count <= 0) return false;
        bytes += count;
        size -= count;
    }
    return true;
}

void Send(SOCKET socket, const char* bytes, std::size_t size) {
    Require(::send(socket, bytes, size, 0) == static_cast<int>(size), "send");
}

int PlayBarePeer() {
    Require(common::StartSockets(), "start sockets");
    const common::Socket socket = ConnectToLoopback(std::stoi(*common::ReadEnvironment("BARE_PORT")));
    for (Order order{}; Receive(socket.get(), reinterpret_cast<char*>(&order), sizeof order);) {
        std::string bytes(std::max(order.asked, order.answered), ' ');
        Send(socket.get(), bytes.data(), 1);
        while (order.times-- > 0 && Receive(socket.get(), bytes.data(), order.asked)) {
            Send(socket.get(), bytes.data(), order.answered);
        }
    }
    return EXIT_SUCCESS;
}

bench::Work BareExchange(SOCKET socket, Order order) {
    return [=] {
        std::string bytes(std::max(order.asked, order.answered), ' ');
        Send(socket, reinterpret_cast<const char*>(&order), sizeof order);
        Require(Receive(socket, bytes.data(), 1), "reach the bare peer");
        for (int i = 0; i < order.times; ++i) {
            Send(socket, bytes.data(), order.asked);
            Require(Receive(socket, bytes.data(), order.answered), "receive");
        }
    };
}

void CompareCalls(const Package& package, SOCKET bare, std::size_t size, double goal) {
    constexpr int kCalls = 500;
    std::string item(size, 'x');
    Descriptor descriptor{item.data(), size};
    auto* callServer = package.entry<int(const char*, int, Descriptor*)>("CallServer");
    const auto calls = [&] {
        for (int i = 0; i < kCalls; ++i) Require(callServer("ECHO", 1, &descriptor) == 0, "call");
    };
    bench::CompareTimes(std::to_string(size) + "-byte call / bare echo", goal, calls,
                        BareExchange(bare, {kCalls, size, size}));
}

/// The largest working set of this process while `work` runs.
SIZE_T PeakWorkingSet(const bench::Work& work) {
    SIZE_T most = 0;
    {
        const std::jthread watcher([&](const std::stop_token& stop) {
            for (; !stop.stop_requested(); std::this_thread::sleep_for(20ms)) {
                PROCESS_MEMORY_COUNTERS counters{};
                ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
                most = std::max(most, counters.WorkingSetSize);
            }
        });
        work();
    }
    return most;
}

void SendFile(const Package& package, const char* file) {
    Require(package.copy(file, 'O', file) == "0000 0", "send the file");
}

void GetFile(const Package& package, const char* file) {
    ::DeleteFileA("back");
    Require(package.copy("back", 'I', file) == "0000 0", "get the file");
}

void CompareCopies(const Package& package, SOCKET bare) {
    PutFile("big", std::string(kFileSize, 'x'));
    PutFile("small", std::string(kFileSize / 50, 'x'));
    bench::CompareTimes(
        "50 MB send / bare blocks", 1.5, [&] { SendFile(package, "big"); },
        BareExchange(bare, {kBlocks, kBlockMessage, kBlockAnswer}), kCopyRounds);
    bench::CompareTimes(
        "50 MB get / bare blocks", 1.5, [&] { GetFile(package, "big"); },
        BareExchange(bare, {kBlocks, kBlockAnswer, kBlockMessage}), kCopyRounds);

    // Memory is flat when a long copy needs no more of it than a short one. The first long copy after other
    // work raises the working set by about a megabyte, once: later copies of any size stay at that.
    const auto both = [&](const char* file) {
        return PeakWorkingSet([&] {
            SendFile(package, file);
            GetFile(package, file);
        });
    };
    both("big");
    const SIZE_T small = both("small");
    bench::Report("most memory, 50 MB copies / 1 MB copies", both("big") / 1024.0, small / 1024.0, "KB",
                  1.05);
}

/// Each client keeps its connection until all have one, and checks that the answers are its own.
int PlayClient() {
    const Package package;
    const std::string own = std::to_string(::GetCurrentProcessId());
    std::string item = "A" + own + std::string(2000, ' ') + own;
    std::string expected = item;
    for (int i = 0; i < 100; ++i) {
        ++expected.front();
        if (package.callServer("BUMP", item) != 0 || item != expected) return EXIT_FAILURE;
        while (!FileExists("go")) std::this_thread::sleep_for(500ms);
    }
    return EXIT_SUCCESS;
}

void CountRightAnswers() {
    const StandInServer server({.server = kAllPacking});
    Configure(server.port(), {.client = kAllPacking + "TimeOut=0\n"});
    std::list<ChildProcess> clients;
    for (int i = 0; i < kClients; ++i) clients.push_back(StartAs("client"));
    Require(WaitUntil([&] { return server.connectionCount() == kClients; }, 5min), "connect all clients");
    PutFile("go", "");
    const auto right =
        std::ranges::count_if(clients, [](const ChildProcess& client) { return client.wait() == 0u; });
    bench::Report("clients at once / those answered rightly", kClients, right, "", 1.0);
}

void CompareWithBareSockets() {
    const LoopbackPort barePort;
    ::SetEnvironmentVariableA("BARE_PORT", std::to_string(barePort.number()).c_str());
    const ChildProcess barePeer = StartAs("bare peer");
    const common::Socket bare = barePort.accept(kPatience);

    const StandInServer server;
    Configure(server.port());
    const Package package;
    CompareCalls(package, bare.get(), 60000, 1.5);
    CompareCalls(package, bare.get(), 100, 2.0);
    CompareCopies(package, bare.get());
}

void MeasureWaiting() {
    const LoopbackPort silent;
    Configure(silent.number(), {.client = "TimeOut=10\n"});
    const Package package;
    bench::MeasureProcessorShare("waiting client: processor / clock", 0.01,
                                 [&] { Require(package.callServer("ECHO") == 1, "wait in vain"); });
}

}  // namespace

int main() {
    if (Role() == "bare peer") return PlayBarePeer();
    if (Role() == "client") return PlayClient();
    CompareWithBareSockets();
    MeasureWaiting();
    CountRightAnswers();
}
