#include "remotecall/client/calls.h"

#include <optional>
#include <vector>

#include "remotecall/client/call_messages.h"
#include "remotecall/client/connections.h"
#include "remotecall/config/settings.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

constexpr std::size_t kLongestProgramName = 255;

/// The length of a block whose caller does not say how long it is, and so vouches for all of its sizes.
constexpr std::size_t kUnknownLength = std::dynamic_extent;

std::string ProgramOf(const RemoteProgramBlock& block) {
    return GetProgramTable().withExtension(FieldToString(block.program.whole()));
}

/// The argument sizes behind a block of which `length` bytes may be read. Nothing after a report.
std::optional<std::vector<std::uint32_t>> SizesOf(const RemoteProgramBlock& block, std::size_t length) {
    const auto refuse = [&](const std::string& fault) {
        ShowError(fault + " in call to " + ProgramOf(block));
        return std::nullopt;
    };
    const long long count = length < sizeof block ? 0 : ParseNumber(block.argumentCount.whole());
    if (count < 0) return refuse("RPC-ARG-COUNT is negative");
    if (length < sizeof block + count * sizeof(ArgumentSize))
        return refuse("The block is too short for its sizes");

    std::vector<std::uint32_t> sizes;
    for (const ArgumentSize& field : std::span(reinterpret_cast<const ArgumentSize*>(&block + 1), count)) {
        const long long size = ParseNumber(field.whole());
        if (size < 0) return refuse("RPC-ARG-SIZE is negative");
        sizes.push_back(static_cast<std::uint32_t>(size));
    }
    return sizes;
}

Result CallWithBlock(common::Bytes blockBytes, Descriptors arguments) {
    const auto& block = *reinterpret_cast<const RemoteProgramBlock*>(blockBytes.data());
    const auto sizes = SizesOf(block, blockBytes.size());
    if (!sizes) return Result::NotStarted;

    const std::string program = ProgramOf(block);
    if (arguments.size() < sizes->size()) {
        return Refuse("Actual number of arguments does not match RPC-ARG-COUNT in call to " + program);
    }
    for (std::size_t i = 0; i < sizes->size(); ++i) {
        if (arguments[i].length < (*sizes)[i]) {
            return Refuse("One of the parameters supplied in the call to " + program +
                          " is smaller than the corresponding value in RPC-ARG-SIZE");
        }
        arguments[i].length = (*sizes)[i];
    }
    return CallServer(program, arguments.first(sizes->size()));
}

bool LacksItsData(const ArgDescriptor& item) {
    return item.bytes().size() != item.length;
}

}  // namespace

Result CallServer(std::string_view program, Descriptors arguments) {
    if (program.size() > kLongestProgramName) return Refuse("Called program name is too long");
    if (std::ranges::any_of(arguments, LacksItsData)) {
        return Refuse("An argument is omitted in call to " + std::string(program));
    }
    const std::optional<std::string> server = GetProgramTable().serverOf(program);
    if (!server) {
        ShowError(
            "The following program was not listed in the [RemotePrograms] section of TESSALIN.INI\r\n"
            "and no DefaultServer is specified in the [ClientConfig] section\n\r\t" +
            GetProgramTable().withExtension(program));
        return Result::NoServer;
    }
    return WithServer(*server, [&](Connection& connection) {
        const Result sent = StandardCallClientSend(connection, program, arguments);
        if (sent != Result::Ok) return sent;
        const ReplyOutcome reply = ReceiveCallReply(connection, program, arguments);
        if (reply.serverCloses) connection.channel->close();
        return reply.result;
    });
}

Result RemoteProgram(const RemoteProgramBlock& block, const std::function<void*()>& nextItem) {
    const auto sizes = SizesOf(block, kUnknownLength);
    if (!sizes) return Result::NotStarted;

    std::vector<ArgDescriptor> arguments;
    for (const std::uint32_t size : *sizes) arguments.push_back({nextItem(), size});
    return CallServer(ProgramOf(block), arguments);
}

Result IntCallRemoteProgram(Descriptors descriptors) {
    if (descriptors.empty()) return Refuse("The program name is missing in IntCallRemoteProgram");
    const common::Bytes first = descriptors.front().bytes();
    if (first.size() > sizeof(RemoteProgramBlock::program))
        return CallWithBlock(first, descriptors.subspan(1));
    return CallServer(FieldToString(common::AsText(first)), descriptors.subspan(1));
}

Result StandardCallClientReceive(SOCKET socket, Flags flags, std::string_view program, Descriptors arguments,
                                 std::string_view server) {
    if (!GetTaskData()) return Result::NoTaskData;
    Connection connection{ChannelOf(socket), flags};
    const auto [result, serverCloses] = ReceiveCallReply(connection, program, arguments);
    if (BreaksConnection(result)) {
        connection.channel->close();
        return result;
    }
    if (!serverCloses) return result;

    DisconnectFromRPCServer(socket);
    if (GetProgramTable().hasServer(server)) return result;
    ShowError("Could not find server in server table in DisconnectFromServer");
    return result == Result::Ok ? Result::NotReleased : result;
}

bool IntSetPrgServer(Descriptors descriptors) {
    return descriptors.size() >= 2 && GetProgramTable().changeServer(FieldToString(descriptors[0].text()),
                                                                     FieldToString(descriptors[1].text()));
}

}  // namespace remotecall
