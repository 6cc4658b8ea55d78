#include "sockmsg/protocol/negotiator.h"

#include <gtest/gtest.h>

#include "tests/sockmsg/support/streams.h"

namespace sockmsg::test {
namespace {

const std::string kTerminalType = Hex("FF FA 18 00") + "UNISYS-TD830-ASCII" + Hex("FF F0 FF FD 19 FF FD 03");

std::string RepliesTo(const Texts& pieces, std::string_view ident) {
    Negotiator negotiator(ident);
    std::string replies;
    for (std::string_view piece : pieces) {
        while (!piece.empty()) {
            const Negotiator::Round round = negotiator.analyze(common::AsBytes(piece));
            replies += common::AsText(round.replies);
            if (round.finished) return replies;
            piece.remove_prefix(round.consumed);
        }
    }
    return replies;
}

TEST(SockMsgNegotiator, GivesTheExactRepliesHoweverTheCommandsAreSplit) {
    const struct {
        const char *what, *ident, *commands;
        std::string replies;
    } cases[] = {
        {"terminal type", "", "FF FD 18 FF FA 18 01 FF F0", Hex("FF FB 18") + kTerminalType},
        {"no location", "", "FF FD 17", Hex("FF FC 17")},
        {"location", "DESK", "FF FD 17", Hex("FF FB 17 FF FA 17") + "DESK" + Hex("FF F0")},
        {"binary and no go-ahead", "", "FF FD 00 FF FD 03", Hex("FF FB 00 FF FB 03")},
        {"any offer is taken", "", "FF FB 00 FF FB 63", Hex("FF FD 00 FF FD 63")},
        {"end of record offered", "", "FF FB 19", Hex("FF FD 19 FF EF")},
        {"end of record asked for", "", "FF FD 19", Hex("FF FB 19 FF EF")},
        {"replies that end in FF", "", "FF FD FF FF FD 01 FF FD FF", Hex("FF FC FF FF FC 01 FF FC FF")},
        {"refusals get no reply", "", "FF FC FF FF FE 19 FF FD 00", Hex("FF FB 00")},
        {"text and other commands", "", "41 FF FF FD 01 FF EF FF F1 FF FD 00", Hex("FF FB 00")},
        {"another subnegotiation", "", "FF FA 20 01 FF F0 FF FD 00", Hex("FF FB 00")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(RepliesTo({Hex(test.commands)}, test.ident), test.replies);
        for (const Texts& pieces : EverySplit(Hex(test.commands))) {
            EXPECT_EQ(RepliesTo(pieces, test.ident), test.replies);
        }
    }
}

TEST(SockMsgNegotiator, AnswersEveryCommandBeforeItFinishes) {
    std::string commands = Hex("FF FB 19");
    std::string replies = Hex("FF FD 19");
    for (int i = 0; i < 600; ++i) {
        commands += Hex("FF FA 18 01 FF F0");
        replies += kTerminalType;
    }
    EXPECT_EQ(RepliesTo({commands}, ""), replies + Hex("FF EF"));
    EXPECT_EQ(RepliesTo({Hex("FF FB 19 FF FD"), Hex("19")}, ""), Hex("FF FD 19 FF FB 19 FF EF"));
}

}  // namespace
}  // namespace sockmsg::test
