#include "sockmsg/host/telnet_start.h"

#include "sockmsg/base/log.h"
#include "sockmsg/host/line.h"
#include "sockmsg/protocol/negotiator.h"
#include "sockmsg/sockets/lookahead.h"
#include "sockmsg/sockets/transfer.h"

namespace sockmsg {
namespace {

/// Holds the host's next commands. They are gathered for a while: the negotiation ends with the round
/// that agrees on end of record, and a command that came just after it would pass for data.
Arrival TelnetRecv(SOCKET socket) {
    const Trace trace("TelnetRecv");
    if (!HeldBytes(socket).empty()) return Arrival::Bytes;
    const Arrival first = WaitForMsg(socket, Clock::now() + kLongestSilence);
    if (first != Arrival::Bytes) return first;
    const Arrival last = GatherBytes(socket, Clock::now() + kMessageWait);
    LogHexDump(HeldBytes(socket));
    return last == Arrival::Nothing ? Arrival::Bytes : last;
}

bool TelnetRespond(SOCKET socket, common::ConstBytes replies) {
    const Trace trace("TelnetRespond");
    return SendSocketMessage(socket, replies);
}

bool Negotiate(SOCKET socket, Negotiator& negotiator) {
    for (;;) {
        const Arrival arrival = TelnetRecv(socket);
        if (arrival != Arrival::Bytes) return arrival == Arrival::Nothing;
        const Negotiator::Round round = negotiator.analyze(HeldBytes(socket));
        ConsumeHeldBytes(socket, round.consumed);
        if (!TelnetRespond(socket, round.replies)) return false;
        if (round.finished) return true;
    }
}

}  // namespace

bool InitTelnet(SOCKET socket, std::string_view stationIdent) {
    const Trace trace("InitTelnet");
    Negotiator negotiator(stationIdent);
    const bool succeeded = Negotiate(socket, negotiator);
    SetCommType(negotiator.endOfRecordAgreed() ? CommType::UseTelnetEOR : CommType::Default);
    SetTranslateEbcdic(false);
    return succeeded;
}

}  // namespace sockmsg
