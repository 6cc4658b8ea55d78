/*
 * Makes `GlobalAlloc` and `GlobalReAlloc` fail inside the loaded library for the length of one
 * call, then repeats the call with memory to show that the message was kept.
 */
#include "tests/sockmsg/conversation_fixture.h"
#include "tests/support/import_patch.h"

namespace sockmsg::test {
namespace {

HGLOBAL WINAPI FailAlloc(UINT, SIZE_T) {
    return nullptr;
}

HGLOBAL WINAPI FailReAlloc(HGLOBAL, SIZE_T, UINT) {
    return nullptr;
}

struct SockMsgMemory : Conversation {
    // The patches live until the call has returned, so waiting for the message also happens
    // without memory.
    auto withoutMemory(auto call) const {
        const support::ImportPatch alloc(library.getLibInstance(), "GlobalAlloc", FailAlloc);
        const support::ImportPatch reAlloc(library.getLibInstance(), "GlobalReAlloc", FailReAlloc);
        return call();
    }

    void expectFailureAndThenDelivery(const std::string& message) const {
        EXPECT_EQ(withoutMemory([&] { return awaitNext(); }), Answer{2}) << message;
        EXPECT_EQ(awaitNext(), Delivered(message));
    }
};

TEST_F(SockMsgMemory, AShortageIsReportedAndLosesNothing) {
    terminal.connectForEtx(host);
    host.send("no room to receive\3");
    expectFailureAndThenDelivery("no room to receive\3");
    host.send("no room to queue\3");
    expectFailureAndThenDelivery("no room to queue\3");
    terminal.close();

    terminal.connectForRecords(host);
    // This part is taken in while there is memory, so the failure strikes when the waiting text
    // has to grow.
    arrive("no room ");
    EXPECT_EQ(terminal.next(), kNoMessage);
    host.send(AsRecords({"to grow"}));
    expectFailureAndThenDelivery("no room to grow");

    // Neither failure may leave an entry behind: the count stays at the terminal's own.
    EXPECT_EQ(withoutMemory([&] { return terminal.send("no room to frame"); }), 1);
    EXPECT_EQ(withoutMemory([&] { return library.addBySocket(1); }), nullptr);
    EXPECT_EQ(library.entryCount(), 1);
}

}  // namespace
}  // namespace sockmsg::test
