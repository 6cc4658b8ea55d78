#include "sockmsg/host/point.h"

#include <cstdlib>

#include "common/environment.h"
#include "sockmsg/base/log.h"
#include "sockmsg/host/line.h"
#include "sockmsg/host/telnet_start.h"
#include "sockmsg/sockets/connections.h"
#include "sockmsg/table/connection_table.h"
#include "sockmsg/table/message_queue.h"

namespace sockmsg {
namespace {

constexpr char kTelnetFlag = '0';
constexpr char kEtxFlag = '1';
constexpr std::string_view kTelnetPort = "23";

/// More than any address needs, and little enough to leave a name that a file can have.
constexpr std::size_t kLongestAddressInLogName = 64;

struct Point {
    /// Keeps a surplus disconnect from stopping Windows Sockets under the program's other sockets.
    int socketStarts = 0;
} state;

bool IsSafeInFileName(char character) {
    const char upper = common::UpperCaseChar(character);
    return (upper >= 'A' && upper <= 'Z') || common::IsDigit(character) || character == '.';
}

/// A web server sets the variable from what its client says, so it must not steer the path.
std::string LogFileName() {
    std::string address = common::ReadEnvironment("REMOTE_ADDR").value_or("");
    std::erase_if(address, std::not_fn(IsSafeInFileName));
    if (!address.empty()) address = address.substr(0, kLongestAddressInLogName) + "_";
    return "ZlWSock_" + address + std::to_string(::GetCurrentProcessId()) + ".log";
}

void Disconnect() {
    CWI* entry = PointEntry();
    if (!entry || entry->sSocket == kNoSocket) return;
    DestroySocket(std::exchange(entry->sSocket, kNoSocket));
    // The next connection must not complete a message that this one began.
    QDropPartialMsg(entry->MsgQ);
    SetCommType(CurrentFramer().type());
}

common::Socket ConnectToHost(const CWI& entry) {
    const std::string port(entry.port.view());
    const std::string host(entry.host.view());
    Log("      INIT_DATACOMM: Port/Host/Station=%s/%s/%s", port.c_str(), host.c_str(),
        std::string(entry.stationIdent.view()).c_str());
    return InitClient(static_cast<std::uint16_t>(std::strtol(port.c_str(), nullptr, 10)), host).socket;
}

ConnectResult Refuse(ConnectResult result, const char* reason) {
    Log("      INIT_DATACOM: %s", reason);
    return result;
}

}  // namespace

void InitPoint(char modeFlag, std::string_view address, std::string_view addressIdent) {
    OpenLog(LogFileName());
    const Trace trace("INIT_POINT");
    CWI* entry = AddCWIEntryByTask(CurrentTask());
    if (!entry) return;
    if (modeFlag == kEtxFlag) {
        Log("      INIT_POINT: ZLWSOCK_COMM_ETX");
        entry->mode = CommMode::Etx;
        entry->port.assign(address);
        entry->host.assign(addressIdent);
    } else {
        Log("      INIT_POINT: ZLWSOCK_COMM_TELNET%s", modeFlag == kTelnetFlag ? "" : " (default)");
        entry->mode = CommMode::Telnet;
        entry->port.assign(kTelnetPort);
        entry->host.assign(address);
        entry->stationIdent.assign(addressIdent);
    }
}

ConnectResult InitDatacomm(std::string_view portNote, std::string_view addressNote) {
    const Trace trace("INIT_DATACOM");
    Log("      INIT_DATACOM: szPortNbr=%s, szAddress=%s", std::string(portNote).c_str(),
        std::string(addressNote).c_str());
    if (!InitWinsock()) return Refuse(ConnectResult::NoSockets, "InitWinsock() failed");
    ++state.socketStarts;

    Disconnect();
    CWI* entry = PointEntry();
    if (!entry) return Refuse(ConnectResult::NoEntry, "lpCWI=NULL");
    entry->sSocket = ConnectToHost(*entry).detach();
    if (entry->sSocket == kNoSocket) return Refuse(ConnectResult::NoConnection, "sSocket=NULL");

    if (entry->mode == CommMode::Etx) {
        SetCommType(CommType::UseETX);
    } else if (entry->mode == CommMode::Telnet && !InitTelnet(entry->sSocket, entry->stationIdent.view())) {
        Disconnect();
        return ConnectResult::NegotiationFailed;
    }
    return ConnectResult::Connected;
}

void TermDatacomm() {
    const Trace trace("TERM_DATACOM");
    Disconnect();
    if (state.socketStarts == 0) return;
    --state.socketStarts;
    CloseWinsock();
}

void TermPoint() {
    const Trace trace("TERM_POINT");
    DeleteCWIEntryByTask(CurrentTask());
}

CWI* PointEntry() {
    return LockCWIEntryByTask(CurrentTask());
}

SOCKET PointSocket() {
    const CWI* entry = PointEntry();
    return entry ? entry->sSocket : kNoSocket;
}

}  // namespace sockmsg
