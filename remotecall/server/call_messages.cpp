#include "remotecall/server/call_messages.h"

#include <numeric>

#include "remotecall/reports/errors.h"
#include "remotecall/reports/logs.h"
#include "remotecall/server/served_client.h"

namespace remotecall {
namespace {

constexpr std::size_t kLongestProgramName = 87;
constexpr char kReturnFailed[] = "Cannot send data to client in SvrReturnDataToClient";

bool Report(ArgumentFault fault) {
    switch (fault) {
        case ArgumentFault::None: return true;
        case ArgumentFault::BadPlain: return Fail(kGetRequestFailed);
        case ArgumentFault::BadRunLength:
            ShowError("Cannot get data from client in ServerUncompressArgData");
            return Fail("Cannot uncompress argument data in SvrGetRequest");
        case ArgumentFault::BadDelta:
            ShowError("Cannot get data from server in ApplyDeltaData");
            return Fail("Cannot apply delta to argument data in SvrGetRequest");
        case ArgumentFault::NoDeltaBase:
            return Fail("No saved data to use in applying delta in SvrGetRequest");
        case ArgumentFault::UnknownMethod: break;
    }
    return Fail("Bad storage method received in SvrGetRequest");
}

bool HasRoomFor(const RequestAreas& areas, std::size_t count) {
    return count <= SavedCopies::kCapacity &&
           sizeof(DisplayNumber) + count * sizeof(ArgumentEntry) <= areas.information.bytes().size();
}

bool ReadProgramName(Exchange& exchange, const ArgDescriptor& field, std::string& program) {
    std::uint16_t length = 0;
    if (!exchange.number(length)) return false;
    if (length > kLongestProgramName || !exchange.characters(program, length) ||
        common::TrimmedLength(program) > field.bytes().size()) {
        return exchange.ok() && Fail("Called program name is too long");
    }
    return true;
}

/// Fills `room` from its start. Answers how many bytes of argument data came over the wire.
std::optional<std::uint32_t> ReadArguments(Exchange& heads, Connection& client, common::Bytes room,
                                           std::span<std::uint32_t> sizes) {
    // The data has an exchange of its own, which counts its bytes and leaves the wording to `Report`.
    Exchange data(heads.link());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        ArgumentHead head;
        if (!ReadArgumentHead(heads, head)) return std::nullopt;
        if (head.size > room.size()) {
            ShowError("The arguments do not fit the data area in SvrGetRequest");
            return std::nullopt;
        }
        const common::Bytes value = room.first(head.size);
        if (!Report(ReadArgumentData(data, head.method, value, client.saved.find(i)))) return std::nullopt;
        if (client.flags.allowReplyDeltas()) client.saved.save(i, value);
        sizes[i] = head.size;
        room = room.subspan(head.size);
    }
    return data.bytesReceived();
}

void Deliver(const CallRequest& request, const RequestAreas& areas) {
    constexpr std::size_t kWidth = sizeof(DisplayNumber);
    std::string information = FormatDigits(request.sizes.size(), kWidth);
    for (std::size_t i = 0; i < request.sizes.size(); ++i) {
        information += FormatDigits(i + 1, kWidth) + FormatDigits(request.sizes[i], kWidth);
    }
    common::CopyClipped(areas.information.bytes(), common::AsBytes(information));
    StringToField(areas.program, request.program);
}

/// Adds the arguments to a reply, and answers the length of their data.
std::uint32_t AddArguments(Frame& reply, Connection& client, std::span<const std::uint32_t> sizes,
                           common::ConstBytes data) {
    std::uint32_t moved = 0;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const common::ConstBytes value = data.first(sizes[i]);
        moved += AddArgument(reply, value, client.flags, client.saved.find(i), Side::Server);
        if (client.flags.allowRequestDeltas()) client.saved.save(i, value);
        data = data.subspan(sizes[i]);
    }
    return moved;
}

}  // namespace

bool ReadCallRequest(TaskData& task, const RequestAreas& areas) {
    Exchange exchange(LinkToClient(task), {.receiveFailed = kGetRequestFailed});
    CallRequest request;
    std::uint16_t count = 0;
    if (!ReadProgramName(exchange, areas.program, request.program) || !exchange.number(count)) return false;
    if (!HasRoomFor(areas, count)) return Fail("The call has too many arguments in SvrGetRequest");
    if (!exchange.number(request.totalSize)) return false;

    request.sizes.resize(count);
    const auto moved = ReadArguments(exchange, *task.client, areas.data.bytes(), request.sizes);
    if (!moved || !exchange.boundary()) return false;

    Deliver(request, areas);
    LogCall(CallStep::RequestReceived, {request.program, count, request.totalSize, *moved});
    task.request = std::move(request);
    return true;
}

bool SvrReturnDataToClient(common::ConstBytes data) {
    TaskData* task = RequireTaskData("SvrReturnDataToClient");
    if (!task) return false;
    if (!task->client) return Fail(kReturnFailed);

    const CallRequest& request = task->request;
    if (std::reduce(request.sizes.begin(), request.sizes.end()) > data.size()) {
        return Fail("The data area is shorter than the arguments in SvrReturnDataToClient");
    }
    if (task->client->flags.allowRequestDeltas() && !request.sizes.empty() && !task->client->saved.find(0)) {
        return Fail("No location for final saved param in SvrReturnDataToClient");
    }

    Frame reply = ReplyFrame(*task, Code::CallReply);
    reply.add<std::uint16_t>(request.sizes.size()).add(request.totalSize);
    const std::uint32_t moved = AddArguments(reply, *task->client, request.sizes, data);
    if (!SendReply(*task, reply, kReturnFailed)) return false;
    LogCall(CallStep::ReplySent, {request.program, request.sizes.size(), request.totalSize, moved});
    return true;
}

bool SvrReturnCallError() {
    TaskData* task = RequireTaskData("SvrReturnCallError");
    if (!task) return false;
    if (task->client) {
        for (std::size_t i = 0; i < task->request.sizes.size(); ++i) task->client->saved.drop(i);
    }
    return SendReply(*task, ReplyFrame(*task, Code::NotExecuted),
                     "Cannot send data to client in SvrReturnCallError");
}

}  // namespace remotecall
