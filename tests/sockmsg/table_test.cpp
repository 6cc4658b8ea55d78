#include "tests/sockmsg/conversation_fixture.h"

namespace sockmsg::test {
namespace {

using SockMsgTable = Conversation;

TEST_F(SockMsgTable, FindsTheFirstMatchAndDeletesEveryMatch) {
    const HANDLE ownTask = ::GetCurrentThread();
    const HANDLE otherTask = reinterpret_cast<HANDLE>(7);
    library.addBySocket(100)->port.assign("first");
    library.addByTask(otherTask)->sSocket = 200;
    library.addBySocket(100);
    library.addBySocket(200)->port.assign("last");
    EXPECT_EQ(library.entryCount(), 4);
    EXPECT_EQ(library.lockByTask(ownTask)->port.view(), "first");
    EXPECT_EQ(library.lockBySocket(200)->port.view(), "last");
    EXPECT_EQ(library.lockBySocket(300), nullptr);

    library.deleteBySocket(300);
    EXPECT_EQ(library.entryCount(), 4);
    library.deleteBySocket(100);
    EXPECT_EQ(library.entryCount(), 2);
    EXPECT_EQ(library.lockByTask(ownTask)->port.view(), "last");
    library.deleteByTask(ownTask);
    EXPECT_EQ(library.lockByTask(ownTask), nullptr);
    EXPECT_EQ(library.lockByTask(otherTask)->sSocket, 200u);

    library.deleteBySocket(300);
    EXPECT_EQ(library.entryCount(), 0) << "the only entry goes with any key";
}

TEST_F(SockMsgTable, APointsTextsAndModeLieWhereProgramsReadThem) {
    const std::string longText(300, 'x');
    const std::string cutText(255, 'x');
    const struct {
        const char* flags;
        std::string address, addressIdent, host, ident, port;
        int mode;
    } cases[] = {
        {"0000", "there", "DESK", "there", "DESK", "23", 1},
        {"X111", "there", "DESK", "there", "DESK", "23", 1},
        {"1000", "4000", "there", "there", "", "4000", 2},
        {"0000", longText, longText, cutText, cutText, "23", 1},
        {"1000", longText, "", "", "", cutText, 2},
    };
    for (const auto& test : cases) {
        library.initPoint(nullptr, nullptr, test.flags, test.address.c_str(), test.addressIdent.c_str());
        const common::ConstBytes entry = common::BytesOf(*terminal.entry());
        const char* text = common::AsText(entry).data();
        EXPECT_EQ(text + 12, test.host);
        EXPECT_EQ(text + 268, test.ident);
        EXPECT_EQ(text + 524, test.port);
        EXPECT_EQ(common::Load<int>(entry, 780), test.mode);
        library.termPoint();
    }
}

}  // namespace
}  // namespace sockmsg::test
