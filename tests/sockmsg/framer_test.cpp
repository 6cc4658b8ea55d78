/*
 * Feeds byte streams to a `Framer` in chosen pieces and compares the messages it finds with those
 * expected. `Framed` plays the caller's part: it keeps the bytes not yet consumed, offers them
 * again with the next piece, and collects what the sink accepts. Records come out with their
 * escapes intact, so `Unescaped` is applied before comparing them with the originals.
 */
#include "sockmsg/protocol/framer.h"

#include <gtest/gtest.h>

#include "sockmsg/protocol/telnet_records.h"
#include "tests/sockmsg/support/streams.h"

namespace sockmsg::test {
namespace {

constexpr std::size_t kLimit = 8;
constexpr char kTooLong[] = "(too long)";

/// The messages found in `pieces` by way of a sink that, like a full queue, refuses every other offer.
Texts Framed(CommType type, const Texts& pieces) {
    Framer framer(type);
    Texts messages;
    std::string held, partial;
    bool refuses = false;
    const Framer::Sink sink = [&](common::ConstBytes piece, bool endsMessage) {
        // The flag flips before it is tested, so the first offer is refused and the second
        // accepted.
        refuses = !refuses;
        if (refuses) return false;
        partial += common::AsText(piece);
        // An end without any bytes before it adds no message.
        if (endsMessage && !partial.empty()) messages.push_back(std::exchange(partial, ""));
        return true;
    };
    for (const std::string& piece : pieces) {
        held += piece;
        do {
            const Framer::Progress progress = framer.feed(common::AsBytes(held), kLimit, sink);
            // Whatever was not consumed stays in front of the next piece, which is how a message
            // split between pieces is joined.
            held.erase(0, progress.consumed);
            if (progress.tooLong) messages.push_back(kTooLong);
        } while (refuses);
    }
    return messages;
}

Texts Unescaped(Texts messages) {
    for (std::string& message : messages) {
        // Removing escapes never lengthens a message, so a buffer of its size is enough.
        common::ByteBuffer plain(message.size());
        plain.resize(CopyUnescaped(plain, common::AsBytes(message)));
        message = common::AsText(plain);
    }
    return messages;
}

TEST(SockMsgFramer, FindsFortyRecordsAtEverySplit) {
    const Texts messages = FortyAwkwardMessages();
    for (const Texts& pieces : EverySplit(AsRecords(messages))) {
        ASSERT_EQ(Unescaped(Framed(CommType::UseTelnetEOR, pieces)), messages) << pieces[0].size();
    }
}

TEST(SockMsgFramer, FollowsTheRulesOfEachFraming) {
    using enum CommType;
    // The limit of 8 does not count the ETX: "12345678" and its ETX pass as nine bytes. With
    // "123456789" the message is reported once, the next nine bytes and "0\3" are skipped without
    // a second report, and "A\3" is delivered again. A 1D starts the next message and stays in it,
    // while FF EF is removed.
    const struct {
        const char* what;
        CommType type;
        Texts pieces, messages;
    } cases[] = {
        {"empty records vanish", UseTelnetEOR, {Hex("FF EF 41 FF EF FF EF FF EF 42 FF EF")}, {"A", "B"}},
        {"a command stays in its record", UseTelnetEOR, {Hex("41 FF"), Hex("F1 FF EF")}, {Hex("41 FF F1")}},
        {"a burst is a message", Default, {Hex("58 1D FF EF 59"), "Z"}, {Hex("58 1D FF EF 59"), "Z"}},
        {"unless it ends in a mark", Default, {Hex("58 1D 59 FF EF 5A FF EF")}, {"X", Hex("1D 59"), "Z"}},
        {"which FF FF EF is not", Default, {Hex("58 1D FF FF EF")}, {Hex("58 1D FF FF EF")}},
        {"a check byte stays", UseETX, {"A", "B\3C", "D\3"}, {"AB\3C", "D\3"}},
        {"nothing without an ETX", UseETX, {"A", Hex("FF EF")}, {}},
        {"a mark splits here too", UseETX, {Hex("41 03 1D 42 FF EF"), "C"}, {"A\3", Hex("1D 42")}},
        {"up to the limit", UseETX, {"12345678", "\3"}, {"12345678\3"}},
        {"no tail of one beyond it", UseETX, {"123456789", "123456789", "0\3", "A\3"}, {kTooLong, "A\3"}},
    };
    for (const auto& test : cases) EXPECT_EQ(Framed(test.type, test.pieces), test.messages) << test.what;
}

}  // namespace
}  // namespace sockmsg::test
