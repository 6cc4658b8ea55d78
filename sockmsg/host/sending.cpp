#include "sockmsg/host/sending.h"

#include "sockmsg/base/ebcdic.h"
#include "sockmsg/base/global_buffer.h"
#include "sockmsg/base/log.h"
#include "sockmsg/host/line.h"
#include "sockmsg/host/point.h"
#include "sockmsg/protocol/telnet_records.h"
#include "sockmsg/sockets/transfer.h"

namespace sockmsg {
namespace {

bool SendFramed(SOCKET socket, common::ConstBytes message) {
    if (CurrentFramer().type() != CommType::UseTelnetEOR) return SendSocketMessage(socket, message);
    GlobalBuffer record;
    if (!record.grow(RecordSize(message))) return false;
    WriteRecord(record.bytes(), message);
    return SendSocketMessage(socket, record.bytes());
}

}  // namespace

bool SendHostMessage(common::ConstBytes message) {
    const Trace trace("SEND_MESSAGE");
    Log("==> Message sent to host:");
    LogHexDump(message);
    const SOCKET socket = PointSocket();
    if (socket == kNoSocket) return false;
    if (!TranslatesEbcdic()) return SendFramed(socket, message);

    GlobalBuffer translated;
    if (!translated.grow(message.size())) return false;
    common::CopyClipped(translated.bytes(), message);
    TranslateAscii2Ebcdic(translated.bytes());
    return SendFramed(socket, translated.bytes());
}

}  // namespace sockmsg
