#include "remotecall/transport/direct_channel.h"

#include "common/handles.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

/// Takes a process id, a buffer and a length, and answers 0 for a failure.
using DirectEntry = void();

/// The entries' plain names do not tell whether they are cdecl or stdcall, so the stack pointer is put
/// back by hand, which suits both.
bool Call(DirectEntry* entry, common::ConstBytes bytes) {
    DWORD processThenAnswer = ::GetCurrentProcessId();
    const void* buffer = bytes.data();
    std::size_t length = bytes.size();
    asm volatile(
        "mov %%esp, %%esi\n"
        "push %[length]\n"
        "push %[buffer]\n"
        "push %[process]\n"
        "call *%[entry]\n"
        "mov %%esi, %%esp"
        : [process] "+a"(processThenAnswer), [buffer] "+d"(buffer), [length] "+c"(length)
        : [entry] "D"(entry)
        : "esi", "cc", "memory");
    return processThenAnswer != 0;
}

/// Stays loaded for as long as this library does.
common::Library clientLibrary;

class DirectChannel final : public Channel {
public:
    DirectChannel(DirectEntry* sendEntry, DirectEntry* getEntry) : send_(sendEntry), get_(getEntry) {}

    Ending send(common::ConstBytes bytes, Patience) override {
        return !closed_ && Call(send_, bytes) ? Ending::Complete : Ending::Closed;
    }

    Arrival receive(common::Bytes bytes, Patience patience) override {
        // The library can only wait for all that is asked of it.
        if (patience.limit) return {0, Ending::TimedOut};
        if (closed_ || !Call(get_, bytes)) return {0, Ending::Closed};
        return {bytes.size(), Ending::Complete};
    }

    /// An empty send tells the library that the conversation is over.
    void close() override {
        if (!std::exchange(closed_, true)) Call(send_, common::AsBytes(""));
    }

    std::optional<SOCKET> socket() const override { return std::nullopt; }

private:
    DirectEntry* send_;
    DirectEntry* get_;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<Channel> OpenDirectChannel() {
    if (!clientLibrary) clientLibrary = common::Library(::LoadLibraryA("TSLCLNT.DLL"));
    if (clientLibrary) {
        auto* sendEntry = common::FindEntry<DirectEntry>(clientLibrary.get(), "ServerDirectSend");
        auto* getEntry = common::FindEntry<DirectEntry>(clientLibrary.get(), "ServerDirectGet");
        if (sendEntry && getEntry) return std::make_unique<DirectChannel>(sendEntry, getEntry);
    }
    ShowError("Cannot load ServerDirectSend and ServerDirectGet from TSLCLNT.DLL");
    return nullptr;
}

}  // namespace remotecall
