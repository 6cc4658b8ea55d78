#include "remotecall/client/call_messages.h"

#include "remotecall/config/settings.h"
#include "remotecall/reports/errors.h"
#include "remotecall/reports/logs.h"
#include "remotecall/transport/stray_bytes.h"

namespace remotecall {
namespace {

std::string_view ReportOf(ArgumentFault fault) {
    switch (fault) {
        case ArgumentFault::BadRunLength: return "Cannot get data from server in ClientUncompressArgument";
        case ArgumentFault::BadDelta:
        case ArgumentFault::NoDeltaBase: return "Cannot get data from server in ApplyDeltaData";
        case ArgumentFault::UnknownMethod: return "Bad storage method received in StandardCallClientReceive";
        default: return {};
    }
}

bool Fits(const ArgDescriptor& item, std::uint32_t size) {
    return size <= item.bytes().size() || (item.length == 0 && item.address != nullptr);
}

bool ReadArgument(Exchange& exchange, Connection& connection, std::size_t index, ArgDescriptor& item,
                  CallStatistics& statistics) {
    ArgumentHead head;
    if (!ReadArgumentHead(exchange, head)) return false;
    if (!Fits(item, head.size)) {
        return exchange.fail(
            Result::ReceiveFailed,
            "The server returned more data than an argument holds in StandardCallClientReceive");
    }
    // The copy is surer than the item, which an overlapping argument may have changed by now.
    const common::ConstBytes sent = connection.saved.find(index).value_or(item.bytes());
    if (item.length == 0) item.length = head.size;

    const common::Bytes value = item.bytes().first(head.size);
    const std::size_t before = exchange.bytesReceived();
    const ArgumentFault fault = ReadArgumentData(exchange, head.method, value, sent);
    if (fault != ArgumentFault::None) return exchange.fail(Result::ReceiveFailed, ReportOf(fault));

    statistics.bytesMoved += exchange.bytesReceived() - before;
    if (connection.flags.allowRequestDeltas()) connection.saved.save(index, value);
    return true;
}

Result ReadReturnedArguments(Exchange& exchange, Connection& connection, std::string_view program,
                             Descriptors arguments) {
    CallStatistics statistics{program, arguments.size()};
    std::uint16_t count = 0;
    if (!exchange.number(count) || !exchange.number(statistics.totalSize)) return exchange.result();
    if (count > arguments.size()) {
        ShowError("The server returned more arguments than were sent in StandardCallClientReceive");
        return Result::ReceiveFailed;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (!ReadArgument(exchange, connection, i, arguments[i], statistics)) return exchange.result();
    }
    for (std::size_t i = count; i < arguments.size(); ++i) connection.saved.drop(i);

    if (exchange.boundary()) LogCall(CallStep::ReplyReceived, statistics);
    return exchange.result();
}

Result ReadNotExecuted(Connection& connection, std::string_view program) {
    ShowError("The following program could not be executed on the server:\n\n" + std::string(program));
    connection.saved.clear();

    Exchange exchange({*connection.channel, Side::Client},
                      {.receiveFailed = "Cannot receive data from server in StandardCallClientReceive"});
    if (!exchange.boundary()) connection.channel->close();
    return Result::NotExecuted;
}

}  // namespace

Result StandardCallClientSend(Connection& connection, std::string_view program, Descriptors arguments) {
    CallStatistics statistics{program, arguments.size()};
    for (const ArgDescriptor& item : arguments) statistics.totalSize += item.length;

    Frame request(Code::CallRequest);
    request.add<std::uint16_t>(program.size()).add(program);
    request.add<std::uint16_t>(arguments.size()).add(statistics.totalSize);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const common::ConstBytes value = arguments[i].bytes();
        const DeltaBase base = GetSettings().autoDisconnect ? std::nullopt : connection.saved.find(i);
        statistics.bytesMoved += AddArgument(request, value, connection.flags, base, Side::Client);
        if (connection.flags.allowReplyDeltas()) connection.saved.save(i, value);
    }

    Exchange exchange({*connection.channel, Side::Client});
    if (exchange.send(request)) LogCall(CallStep::RequestSent, statistics);
    return exchange.result();
}

ReplyOutcome ReceiveCallReply(Connection& connection, std::string_view program, Descriptors arguments) {
    Exchange exchange({*connection.channel, Side::Client});
    std::uint8_t code = 0;
    if (!SkipUnexpectedData(exchange) || !exchange.number(code)) return {exchange.result()};

    const bool serverCloses = (code & kThenClose) != 0;
    switch (static_cast<Code>(code & ~kThenClose)) {
        case Code::CallReply:
            return {ReadReturnedArguments(exchange, connection, program, arguments), serverCloses};
        case Code::NotExecuted: return {ReadNotExecuted(connection, program), serverCloses};
        default: ShowServerOutput(exchange.link(), "response"); return {Result::NotUnderstood};
    }
}

}  // namespace remotecall
