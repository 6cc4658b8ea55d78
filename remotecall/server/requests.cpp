#include "remotecall/server/requests.h"

#include "remotecall/files/file_get.h"
#include "remotecall/files/file_push.h"
#include "remotecall/files/version_query.h"
#include "remotecall/server/remote_command.h"
#include "remotecall/server/served_client.h"

namespace remotecall {
namespace {

constexpr Wording kRawDataWording{
    .receiveFailed = "Cannot get data from client in GetDataFromRPCClient",
    .outOfStep = "Data stream is out of synchronization in GetDataFromRPCClient"};

std::optional<bool> ServeFileMessage(Link link, Code code) {
    switch (code) {
        case Code::FileGet: return HandleCopyFrom(link.channel);
        case Code::FilePush: return HandleCopyTo(link);
        case Code::VersionQuery: return GetVCFInfo(link);
        default: return std::nullopt;
    }
}

/// A message of an unknown kind is passed over, and may leave its closing boundary ahead of the next.
bool ReadCode(Exchange& exchange, Code& code) {
    while (exchange.number(code)) {
        if (static_cast<std::uint8_t>(code) != kBoundary) return true;
    }
    return false;
}

void HandleQuitRequest(TaskData& task, const RequestAreas& areas) {
    Exchange exchange(LinkToClient(task),
                      {.receiveFailed = "Cannot get data from client in HandleQuitRequest"});
    // The client is leaving whether or not its frame ends properly.
    static_cast<void>(exchange.boundary());
    ReleaseClient(task);
    StringToField(areas.program, "");
}

}  // namespace

bool SvrGetRequest(const RequestAreas& areas) {
    TaskData* task = RequireTaskData("SvrGetRequest");
    if (!task || !AwaitClient(*task)) return false;

    const Link link = LinkToClient(*task);
    Exchange exchange(link, {.receiveFailed = kGetRequestFailed});
    for (Code code{};;) {
        if (!exchange.boundary() || !ReadCode(exchange, code)) return false;
        if (code == Code::Quit) {
            HandleQuitRequest(*task, areas);
            return true;
        }
        if (code == Code::CallRequest) {
            if (ReadCallRequest(*task, areas)) return true;
            break;
        }
        const bool served =
            code == Code::RemoteCommand ? HandleRemoteCmd(link) : ServeFileMessage(link, code).value_or(true);
        if (!served) break;
    }
    link.channel.close();
    return false;
}

bool SendDataToRPCClient(common::ConstBytes data) {
    const TaskData* task = RequireTaskData("SendDataToRPCClient");
    if (!task) return false;
    Exchange exchange(LinkToClient(*task));
    return SendRawData(exchange, data, task->rawMode);
}

std::optional<RawData> GetDataFromRPCClient() {
    const TaskData* task = RequireTaskData("GetDataFromRPCClient");
    if (!task) return std::nullopt;

    const Link link = LinkToClient(*task);
    if (task->rawMode == RawMode::Unframed) {
        Exchange exchange(link);
        std::optional<RawData> data = ReceiveUnframedData(exchange);
        if (!data) link.channel.close();
        return data;
    }
    Exchange exchange(link, kRawDataWording);
    return ReceiveFramedData(
        exchange, [&](Code code) { return ServeFileMessage(link, code); },
        "Unknown message type received in GetDataFromRPCClient");
}

}  // namespace remotecall
