#include "sockmsg/host/receiving.h"

#include <thread>

#include "sockmsg/base/ebcdic.h"
#include "sockmsg/base/log.h"
#include "sockmsg/host/line.h"
#include "sockmsg/host/point.h"
#include "sockmsg/protocol/length_header.h"
#include "sockmsg/sockets/lookahead.h"
#include "sockmsg/table/message_queue.h"

namespace sockmsg {
namespace {

/// How much is kept waiting for an ETX, unless the caller's buffer is larger still.
constexpr std::size_t kLongestUnendedMessage = 1024 * 1024;

/// The answer of a call that has no message to give. Programs repeat such a call in a loop and count on
/// it to take its time, so "no message" is never said before `notBefore`, even of a closed host.
ReceiveResult GiveUp(const char* operation, Arrival last, Deadline notBefore) {
    if (last == Arrival::ReceiveError) return ReceiveResult::ReceiveError;
    if (last == Arrival::SocketError) {
        Log("      %s: SOCKET_ERROR, iResult=%i", operation, static_cast<int>(ReceiveResult::SocketError));
        return ReceiveResult::SocketError;
    }
    Log("      %s: iMsgLen==0, iResult=%i", operation, static_cast<int>(ReceiveResult::NoMessage));
    std::this_thread::sleep_until(notBefore);
    return ReceiveResult::NoMessage;
}

void LogReceived(common::ConstBytes message, bool translate) {
    Log("==> Message received from host:");
    LogHexDump(message, translate);
}

/// Moves held bytes into the queue for as long as it has room. `Delivered` stands for a message that
/// is ready to be.
ReceiveResult UnpackMessage(SOCKET socket, std::size_t capacity) {
    const Trace trace("UnpackMessage");
    CWI* entry = PointEntry();
    if (!entry) return ReceiveResult::SocketError;

    QueueResult queued = QueueResult::Stored;
    const Framer::Progress progress =
        CurrentFramer().feed(HeldBytes(socket), std::max(capacity, kLongestUnendedMessage),
                             [&](common::ConstBytes piece, bool ends) {
                                 queued = QAddMsg(entry->MsgQ, piece, ends);
                                 return queued == QueueResult::Stored;
                             });
    if (progress.consumed > 0) LogReceived(HeldBytes(socket).first(progress.consumed), TranslatesEbcdic());
    ConsumeHeldBytes(socket, progress.consumed);

    if (progress.tooLong) Log("      ReadNextMessage: Msg overflow");
    if (!QIsEmpty(entry->MsgQ)) return ReceiveResult::Delivered;
    return progress.tooLong || queued == QueueResult::NoMemory ? ReceiveResult::ReceiveError
                                                               : ReceiveResult::NoMessage;
}

/// Receives until the queue has a complete message.
ReceiveResult ReadNextMessage(SOCKET socket, std::size_t capacity) {
    const Trace trace("ReadNextMessage");
    if (socket == kNoSocket) return ReceiveResult::SocketError;
    const CommType type = CurrentFramer().type();
    const Deadline firstDeadline = Clock::now() + kMessageWait;
    Deadline deadline = firstDeadline;

    ReceiveResult result = UnpackMessage(socket, capacity);
    while (result == ReceiveResult::NoMessage) {
        const Arrival arrival =
            type == CommType::Default ? GatherBytes(socket, deadline) : WaitForMsg(socket, deadline);
        result = UnpackMessage(socket, capacity);
        if (result != ReceiveResult::NoMessage) break;
        if (arrival == Arrival::Bytes && type == CommType::UseETX && !HeldBytes(socket).empty()) {
            Log("      ReadNextMessage: Waiting 10 seconds...");
            deadline = Clock::now() + kLongestSilence;
        } else if (arrival != Arrival::Bytes || Clock::now() >= deadline) {
            return GiveUp("ReadNextMessage", arrival, firstDeadline);
        }
    }
    return result;
}

Receipt DeliverHeld(SOCKET socket, common::Bytes message) {
    ConsumeHeldBytes(socket, common::CopyClipped(message, HeldBytes(socket)));
    if (TranslatesEbcdic()) TranslateEbcdic2Ascii(message);
    LogReceived(message, false);
    return {ReceiveResult::Delivered, message.size()};
}

}  // namespace

Receipt NextMessage(common::Bytes buffer) {
    const Trace trace("NEXT_MESSAGE");
    if (const CWI* entry = PointEntry(); !entry || QIsEmpty(entry->MsgQ)) {
        const ReceiveResult result = ReadNextMessage(PointSocket(), buffer.size());
        if (result != ReceiveResult::Delivered) return {result};
    }
    std::ranges::fill(buffer, 0);
    const std::optional<std::size_t> length = QGetNextMsg(*PointEntry(), buffer);
    if (!length) return {ReceiveResult::NoMessage};
    if (TranslatesEbcdic() && CurrentFramer().type() != CommType::UseTelnetEOR) {
        TranslateEbcdic2Ascii(buffer.first(*length));
    }
    return {ReceiveResult::Delivered, *length};
}

Receipt NextMsgByHdrLength(common::Bytes buffer, int offset, int width) {
    constexpr char kName[] = "NextMsgByHdrLength";
    const Trace trace(kName);
    std::ranges::fill(buffer, 0);
    const std::optional<LengthHeader> header = LengthHeader::describe(offset, width, buffer.size());
    if (!header) return {ReceiveResult::NoMessage};
    const SOCKET socket = PointSocket();
    if (socket == kNoSocket) return {ReceiveResult::SocketError};

    const Deadline deadline = Clock::now() + kMessageWait;
    Arrival arrival = HoldBytes(socket, header->size(), deadline);
    if (arrival != Arrival::Bytes) return {GiveUp(kName, arrival, deadline)};
    const std::optional<std::size_t> length = header->messageLength(HeldBytes(socket));
    if (!length) return {GiveUp(kName, Arrival::Nothing, deadline)};

    if (HeldBytes(socket).size() < *length) Log("      NextMsgByHdrLength: Waiting 10 seconds...");
    arrival = HoldBytes(socket, *length, Clock::now() + kLongestSilence, kLongestSilence);
    if (arrival != Arrival::Bytes) return {GiveUp(kName, arrival, deadline)};
    return DeliverHeld(socket, buffer.first(*length));
}

}  // namespace sockmsg
