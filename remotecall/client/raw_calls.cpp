#include "remotecall/client/raw_calls.h"

#include "remotecall/client/connections.h"
#include "remotecall/files/file_push.h"
#include "remotecall/files/version_query.h"
#include "remotecall/session/handshake.h"

namespace remotecall {
namespace {

constexpr Wording kWording{"Cannot send data to server in SendDataToRPCServer",
                           "Cannot get data from server in GetDataFromRPCServer",
                           "Data stream is out of sequence in GetDataFromRPCServer"};

std::optional<bool> ServeServer(Link link, Code code) {
    switch (code) {
        case Code::FilePush: return HandleCopyTo(link);
        case Code::VersionQuery: return GetVCFInfo(link);
        case Code::Handshake: return AnswerCallBack(link.channel);
        default: return std::nullopt;
    }
}

}  // namespace

bool SendDataToRPCServer(SOCKET socket, common::ConstBytes data) {
    const std::shared_ptr<Channel> channel = ChannelOf(socket);
    Exchange exchange({*channel, Side::Client}, kWording);
    return SendRawData(exchange, data, RawMode::Framed);
}

std::optional<RawData> GetDataFromRPCServer(SOCKET socket) {
    const std::shared_ptr<Channel> channel = ChannelOf(socket);
    Exchange exchange({*channel, Side::Client}, kWording);
    return ReceiveFramedData(
        exchange, [&](Code code) { return ServeServer(exchange.link(), code); },
        "Unknown message type received in GetDataFromRPCServer");
}

}  // namespace remotecall
