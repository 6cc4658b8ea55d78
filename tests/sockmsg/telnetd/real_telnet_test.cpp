#include <gtest/gtest.h>

#include "common/environment.h"
#include "tests/sockmsg/support/conversation.h"

namespace sockmsg::test {
namespace {

TEST(SockMsgTelnet, NegotiatesWithARealServer) {
    const SocketLibrary library;
    const Terminal terminal(library);
    terminal.openTelnet(common::ReadEnvironment("TELNETD_PORT").value(), "DESK");
    ASSERT_EQ(terminal.connect(), 0);

    // The server starts its program only once all of its questions have been answered.
    ASSERT_EQ(terminal.send("hello host\r\n"), 0);
    std::string screen;
    EXPECT_TRUE(support::WaitUntil([&] {
        screen += terminal.next().message;
        return screen.find("HELLO HOST") != std::string::npos;
    })) << screen;
}

}  // namespace
}  // namespace sockmsg::test
