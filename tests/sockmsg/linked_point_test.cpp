// What no export can bring about: translation, and memory that fails.

#include "sockmsg/host/line.h"
#include "sockmsg/host/point.h"
#include "sockmsg/host/receiving.h"
#include "sockmsg/host/sending.h"
#include "sockmsg/table/connection_table.h"
#include "tests/sockmsg/conversation_fixture.h"

// This program's import slots, through which the code linked into it allocates.
extern decltype(&::GlobalAlloc) globalAllocSlot __asm__("__imp__GlobalAlloc@8");
// The number after the @ is the size of the arguments in bytes, three of four bytes here, so these
// names fit 32-bit builds only.
extern decltype(&::GlobalReAlloc) globalReAllocSlot __asm__("__imp__GlobalReAlloc@12");

namespace sockmsg::test {
namespace {

/// Global memory cannot be had while this lives.
class MemoryShortage {
public:
    // Construction and destruction make the same exchange: the first puts the stubs into the slots
    // and keeps the real functions here, the second puts them back.
    MemoryShortage() { swapSlots(); }
    ~MemoryShortage() { swapSlots(); }

private:
    void swapSlots() {
        swapSlot(globalAllocSlot, alloc_);
        swapSlot(globalReAllocSlot, reAlloc_);
    }

    template <typename Pointer>
    static void swapSlot(Pointer& slot, Pointer& other) {
        // Import slots may lie in read-only memory, so the page has to be made writable before the
        // exchange.
        DWORD protection = 0;
        ::VirtualProtect(&slot, sizeof slot, PAGE_READWRITE, &protection);
        std::swap(slot, other);
    }

    static HGLOBAL WINAPI failAlloc(UINT, SIZE_T) { return nullptr; }
    static HGLOBAL WINAPI failReAlloc(HGLOBAL, SIZE_T, UINT) { return nullptr; }

    // Member initialisers run before the constructor's body, so the stubs are in place for the
    // first exchange.
    decltype(&::GlobalAlloc) alloc_ = failAlloc;
    decltype(&::GlobalReAlloc) reAlloc_ = failReAlloc;
};

struct SockMsgLinkedPoint : Conversation {
    void SetUp() override {
        InitPoint('1', std::to_string(host.port()), kLoopback);
        ASSERT_EQ(InitDatacomm("", ""), ConnectResult::Connected);
        host.accept();
    }

    // A plain function pointer, so only functions and lambdas without captures can be passed.
    static Answer receive(Receipt (*call)(common::Bytes) = NextMessage) {
        return Await([&] {
            common::ByteBuffer buffer(Terminal::kCapacity);
            const Receipt receipt = call(buffer);
            buffer.resize(receipt.length);
            return Answer{static_cast<int>(receipt.result), std::string(common::AsText(buffer))};
        });
    }

    // The shortage ends on return, so the next `receive` has memory again.
    static Answer receiveWithoutMemory() {
        const MemoryShortage shortage;
        return receive();
    }
};

TEST_F(SockMsgLinkedPoint, FailingMemoryIsReportedAndLosesNothing) {
    host.send("no room to receive\3");
    EXPECT_EQ(receiveWithoutMemory(), Answer{2});
    EXPECT_EQ(receive(), Delivered("no room to receive\3"));

    SetCommType(CommType::UseTelnetEOR);
    // The unfinished "no room " behind the record remains as the start of the next message, which
    // "to grow" completes below.
    host.send(AsRecords({"no room to queue"}) + "no room ");
    EXPECT_EQ(receiveWithoutMemory(), Answer{2});
    EXPECT_EQ(receive(), Delivered("no room to queue"));

    host.send(AsRecords({"to grow"}));
    EXPECT_EQ(receiveWithoutMemory(), Answer{2});
    EXPECT_EQ(receive(), Delivered("no room to grow"));

    // This shortage lasts to the end of the test. The count stays at the one entry made in
    // `SetUp`, so a failed addition leaves nothing in the table.
    const MemoryShortage shortage;
    EXPECT_FALSE(SendHostMessage(common::AsBytes("no room to frame")));
    EXPECT_EQ(AddCWIEntryBySocket(1), nullptr);
    EXPECT_EQ(GetCWICount(), 1u);
}

TEST_F(SockMsgLinkedPoint, TranslationAppliesBothWays) {
    SetTranslateEbcdic(true);
    EXPECT_TRUE(SendHostMessage(common::AsBytes("A|0")));
    EXPECT_EQ(host.receive(3), Hex("C1 6A F0"));

    host.send(Hex("81 4A 03"));
    EXPECT_EQ(receive(), Delivered("a[\3"));
    // The header is one byte at offset 0. Its value 2 is the whole length, header included, so C1
    // is the only byte after it.
    host.send(Hex("02 C1"));
    EXPECT_EQ(receive([](common::Bytes buffer) { return NextMsgByHdrLength(buffer, 0, 1); }),
              Delivered("\2A"));
}

}  // namespace
}  // namespace sockmsg::test
