// No export switches translation on, so the terminal's end is linked in here.

#include "sockmsg/host/line.h"
#include "sockmsg/host/point.h"
#include "sockmsg/host/receiving.h"
#include "sockmsg/host/sending.h"
#include "tests/sockmsg/conversation_fixture.h"

namespace sockmsg::test {
namespace {

using SockMsgTranslation = Conversation;

Answer AwaitMessage(Receipt (*call)(common::Bytes)) {
    return Await([&] {
        common::ByteBuffer buffer(Terminal::kCapacity);
        const Receipt receipt = call(buffer);
        buffer.resize(receipt.length);
        return Answer{static_cast<int>(receipt.result), std::string(common::AsText(buffer))};
    });
}

TEST_F(SockMsgTranslation, AppliesBothWays) {
    InitPoint('1', std::to_string(host.port()), kLoopback);
    ASSERT_EQ(InitDatacomm("", ""), ConnectResult::Connected);
    host.accept();
    SetTranslateEbcdic(true);

    EXPECT_TRUE(SendHostMessage(common::AsBytes("A|0")));
    EXPECT_EQ(host.receive(3), Hex("C1 6A F0"));
    host.send(Hex("81 4A 03"));
    EXPECT_EQ(AwaitMessage(NextMessage), Delivered("a[\3"));
    host.send(Hex("02 C1"));
    EXPECT_EQ(AwaitMessage([](common::Bytes buffer) { return NextMsgByHdrLength(buffer, 0, 1); }),
              Delivered("\2A"));
}

}  // namespace
}  // namespace sockmsg::test
