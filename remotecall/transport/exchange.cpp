#include "remotecall/transport/exchange.h"

#include "remotecall/config/settings.h"
#include "remotecall/reports/errors.h"
#include "remotecall/reports/logs.h"
#include "remotecall/transport/stray_bytes.h"

namespace remotecall {
namespace {

Patience PatienceOf(Side side) {
    if (side == Side::Server) return {};
    return {.limit = GetSettings().timeOut, .dispatchesMessages = true};
}

void ReportFailedSend(Side side, Ending ending) {
    if (ending == Ending::Closed) return;
    if (ending == Ending::TimedOut) ::WSASetLastError(WSAETIMEDOUT);
    ShowSocketError(ForSide(side, "Socket error encountered on send to server",
                            "Socket error encountered on send to client"));
}

void ReportFailedReceive(Side side, Ending ending) {
    if (ending == Ending::SocketError) {
        ShowSocketError(ForSide(side, "Socket error encountered on receive from server",
                                "Socket error encountered on receive from client"));
    } else if (side == Side::Client) {
        ShowError("No response received from server, server program may have terminated abnormally");
    }
}

}  // namespace

bool Exchange::send(common::ConstBytes message) {
    if (!ok()) return false;
    const Ending ending = link_.channel.send(message, PatienceOf(link_.side));
    if (ending != Ending::Complete) {
        ReportFailedSend(link_.side, ending);
        return fail(Result::SendFailed, wording_.sendFailed);
    }
    LogSent(link_.side, message);
    return true;
}

bool Exchange::receive(common::Bytes bytes) {
    if (!ok() || bytes.empty()) return ok();
    const auto [count, ending] = ReceiveLogged(link_, bytes, PatienceOf(link_.side));
    bytesReceived_ += count;
    if (ending == Ending::Complete) return true;
    ReportFailedReceive(link_.side, ending);
    return fail(Result::ReceiveFailed, wording_.receiveFailed);
}

bool Exchange::boundary() {
    std::uint8_t byte = 0;
    if (!number(byte)) return false;
    if (byte == kBoundary) return true;
    if (wording_.outOfStep.empty()) ShowUnexpectedData(link_, byte);
    return fail(Result::OutOfStep, wording_.outOfStep);
}

bool Exchange::fail(Result reason, std::string_view report) {
    if (ok()) result_ = reason;
    if (!report.empty()) ShowError(report);
    return false;
}

Arrival ReceiveLogged(Link link, common::Bytes bytes, Patience patience) {
    const Arrival arrival = link.channel.receive(bytes, patience);
    if (arrival.count == 0) return arrival;

    const int socketError = ::WSAGetLastError();
    LogReceived(link.side, bytes.first(arrival.count));
    ::WSASetLastError(socketError);
    return arrival;
}

}  // namespace remotecall
