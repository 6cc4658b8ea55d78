/*
 * Sends framed, length-headed and ETX-ended messages between a host and a terminal over a real
 * socket, cut in many ways, and checks that they arrive whole and in order. `received` lets a
 * second thread send the pieces while the caller polls. `arrive` is used instead where the bytes
 * must be waiting before the terminal looks. The later tests cover messages that are cut, paused,
 * endless or impossible, and a host that hangs up.
 */
#include <thread>

#include "tests/sockmsg/conversation_fixture.h"

namespace sockmsg::test {
namespace {

struct SockMsgMessages : Conversation {
    /// The first `count` messages that `call` delivers while the host sends `pieces`.
    Texts received(const Texts& pieces, std::size_t count, const std::function<Answer()>& call) const {
        // The socket is looked up here, before the thread starts, so the sender does not touch the
        // terminal's entry while messages are being received. The thread is joined on return, so
        // `pieces` outlives it.
        const std::jthread sender(
            [&, socket = terminal.entry()->sSocket] { host.sendApart(pieces, socket); });
        Texts messages;
        while (messages.size() < count) messages.push_back(Await(call).message);
        return messages;
    }

    /// `frame` makes the stream that carries some messages.
    void expectWholeAndInOrder(const Texts& messages, std::string (*frame)(const Texts&),
                               const std::function<Answer()>& call) const {
        for (const std::size_t size : {10'000, 61, 7}) {
            ASSERT_EQ(received(Chopped(frame(messages), size), messages.size(), call), messages) << size;
        }
        // Trying every split sends the whole stream once per split, so it is done with the first
        // three messages only.
        const Texts few(messages.begin(), messages.begin() + 3);
        for (const Texts& pieces : EverySplit(frame(few))) {
            ASSERT_EQ(received(pieces, few.size(), call), few) << pieces[0].size();
        }
        // After the last message nothing may be left over.
        EXPECT_EQ(call(), kNoMessage);
    }
};

/// Puts a header in front whose second and third bytes hold the whole length.
std::string WithHeader(const std::string& body) {
    // The length counts the header and has its low byte first: "body" gives 7, so the header is
    // 'H', 07, 00.
    const std::size_t length = body.size() + 3;
    return std::string{'H', static_cast<char>(length), static_cast<char>(length >> 8)} + body;
}

std::string Joined(const Texts& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += text;
    return joined;
}

TEST_F(SockMsgMessages, RecordsArriveWholeAndInOrder) {
    terminal.connectForRecords(host);
    expectWholeAndInOrder(FortyAwkwardMessages(), AsRecords, [&] { return terminal.next(); });
}

TEST_F(SockMsgMessages, LengthHeadedMessagesArriveWholeAndInOrder) {
    terminal.connectForEtx(host);
    Texts messages = FortyAwkwardMessages();
    // The extra 300 bytes push the length above 255, so that the second length byte matters too.
    messages.back().append(300, 'x');
    std::ranges::transform(messages, messages.begin(), WithHeader);
    expectWholeAndInOrder(messages, Joined, [&] { return terminal.nextByHeader(1, 2, 400); });
}

TEST_F(SockMsgMessages, EtxMessagesArriveWholeOneAtATime) {
    terminal.connectForEtx(host);
    // Bytes that arrive together with an ETX stay in its message, so each message is sent only
    // after the one before has been received.
    for (std::string message : FortyAwkwardMessages()) {
        message += '\3';
        for (const Texts& pieces : EverySplit(message)) {
            ASSERT_EQ(received(pieces, 1, [&] { return terminal.next(); }), Texts{message});
        }
    }
}

TEST_F(SockMsgMessages, OnlyRecordsAreFramedWhenSent) {
    terminal.connectForRecords(host);
    // The FF is doubled and FF EF added, which makes six bytes; the empty message adds a bare FF
    // EF, eight in all.
    EXPECT_EQ(terminal.send(Hex("41 FF 42")), 0);
    EXPECT_EQ(terminal.send(""), 0);
    EXPECT_EQ(host.receive(8), Hex("41 FF FF 42 FF EF FF EF"));
    terminal.close();

    terminal.connectForEtx(host);
    EXPECT_EQ(terminal.send(Hex("41 FF")), 0);
    EXPECT_EQ(terminal.send("B"), 0);
    EXPECT_EQ(host.receive(3), Hex("41 FF 42"));
}

TEST_F(SockMsgMessages, ALongMessageIsCutToTheBufferAtItsEnd) {
    terminal.connectForRecords(host);
    // The second record takes eight bytes on the line besides its mark, but has to fit a buffer of
    // four once the doubling is undone.
    host.send(AsRecords({"abcdef", Hex("FF FF FF FF"), "next"}));
    EXPECT_EQ(awaitNext(4), Delivered("abcd"));
    EXPECT_EQ(awaitNext(4), Delivered(Hex("FF FF FF FF"))) << "doubling takes no room in the buffer";
    EXPECT_EQ(awaitNext(4), Delivered("next"));
    terminal.close();

    terminal.connectForEtx(host);
    // The limit also holds across pieces: "ab" and "cd" fill the buffer, and "ef" is dropped
    // together with the ETX.
    EXPECT_EQ(received({"ab", "cd", "ef\3"}, 1, [&] { return terminal.next(4); }), Texts{"abcd"});
}

TEST_F(SockMsgMessages, ACheckByteStaysBehindItsEtxAtAnyLength) {
    terminal.connectForEtx(host);
    // The lengths put the ETX last before a multiple of 8192, with the check byte just behind it,
    // or, for 8192, the ETX itself just behind it.
    for (const std::size_t length : {3, 8191, 8192, 16383}) {
        const std::string message = std::string(length, '\xFF') + "\3C";
        // All bytes must be waiting before the read, or the check byte could come too late to
        // belong to this ETX.
        arrive(message);
        EXPECT_EQ(terminal.next(20'000), Delivered(message)) << length;
    }
}

TEST_F(SockMsgMessages, APauseWithinAMessageLosesNothing) {
    terminal.connectForEtx(host);
    arrive("first half, ");
    EXPECT_EQ(terminal.next(), kNoMessage);
    host.send("second half\3");
    EXPECT_EQ(awaitNext(), Delivered("first half, second half\3"));

    const std::string message = WithHeader("body");
    // Five bytes are the complete header and "bo", so the length is known but the body is not yet
    // there.
    arrive(message.substr(0, 5));
    EXPECT_EQ(terminal.nextByHeader(1, 2), kNoMessage);
    arrive(message.substr(5));
    EXPECT_EQ(terminal.nextByHeader(1, 2), Delivered(message));
}

TEST_F(SockMsgMessages, AnEndlessEtxMessageIsReportedAndSkipped) {
    terminal.connectForEtx(host);
    // One byte more than a mebibyte, without an ETX. It is sent from a thread because a send of
    // this size may block until the terminal reads.
    std::jthread sender([&] { host.send(std::string(1024 * 1024 + 1, 'x')); });
    EXPECT_EQ(awaitNext(), Answer{2});
    // The sender has to finish first, or the tail could get in among its bytes.
    sender.join();

    arrive("its tail\3");
    // The ETX of the skipped message only ends the skipping; delivery starts again with the
    // message after it.
    EXPECT_EQ(terminal.next(), kNoMessage);
    host.send("next\3");
    EXPECT_EQ(awaitNext(), Delivered("next\3"));
}

TEST_F(SockMsgMessages, AnImpossibleHeaderOrLengthConsumesNothing) {
    terminal.connectForEtx(host);
    // The cases read different fields from the same ten bytes. Offset 0 with width 2 gives 10, the
    // true length; offset 5 with width 1 gives 2, less than the six bytes up to the field's end;
    // offset 6 with width 2 gives 0x7D01, which is 32001. A field of two at offset 9 would need an
    // eleventh byte.
    const std::string message = Hex("0A 00 00 00 FF 02 01 7D 00 00");
    arrive(message);
    const struct {
        const char* what;
        int offset, width, capacity;
    } cases[] = {
        {"header beyond the buffer", 4, 4, 6}, {"header beyond any buffer", INT_MAX, INT_MAX, 100},
        {"negative offset", -1, 2, 100},       {"negative width", 2, -1, 100},
        {"negative capacity", 0, 2, -1},       {"no length field", 0, 0, 100},
        {"length beyond the buffer", 0, 2, 9}, {"length shorter than the header", 5, 1, 100},
        {"length 32001", 6, 2, 40'000},        {"header not yet there", 9, 2, 100},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(terminal.nextByHeader(test.offset, test.width, test.capacity), kNoMessage) << test.what;
        // All ten bytes must still be at the socket, so that a later call with a proper header can
        // take them.
        EXPECT_EQ(library.pollSocketRead(terminal.entry()->sSocket), 10) << test.what;
    }
    EXPECT_EQ(terminal.nextByHeader(0, 6, 10), Delivered(message)) << "only four bytes of a length count";
}

TEST_F(SockMsgMessages, WhatAHostSentBeforeItClosedIsDelivered) {
    terminal.connectForRecords(host);
    // The unended text stays without its mark, so it must never be delivered, nor be put in front
    // of a message of the next connection.
    host.send(AsRecords({"last"}) + "unended");
    host.hangUp();
    EXPECT_EQ(awaitNext(), Delivered("last"));
    EXPECT_EQ(terminal.next(), kNoMessage);
    EXPECT_EQ(terminal.nextByHeader(1, 2), kNoMessage);

    library.termDatacomm(nullptr);
    // The host needs its own thread, as `connect` runs at the same time on this one.
    const std::jthread hostSide([&] {
        host.accept();
        // Sent in one go, so the first record can reach the terminal together with the negotiation
        // bytes and must survive their removal.
        host.send(Hex("FF FB 19 FF EF") + AsRecords({"fresh"}));
    });
    ASSERT_EQ(terminal.connect(), 0);
    EXPECT_EQ(awaitNext(), Delivered("fresh")) << "neither joined to the old rest nor lost in negotiation";
}

}  // namespace
}  // namespace sockmsg::test
