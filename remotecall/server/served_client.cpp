#include "remotecall/server/served_client.h"

#include "remotecall/base/fields.h"
#include "remotecall/session/handshake.h"
#include "remotecall/transport/direct_channel.h"
#include "remotecall/transport/socket_channel.h"
#include "remotecall/transport/sockets.h"

namespace remotecall {
namespace {

constexpr long long kDirectModeSocket = -1;
constexpr std::string_view kBlankStart = "     ";
// The first letters of the start-up arguments of the two listening modes, in either case.
constexpr char kListenOnce = 'D';
constexpr char kListenPerRequest = 'I';

bool AcceptsPerRequest(const TaskData& task) {
    return static_cast<bool>(task.listener);
}

bool Serve(TaskData& task, common::Socket socket) {
    if (!socket) return false;
    task.clientAddress = PeerAddress(socket);
    const auto channel = std::make_shared<SocketChannel>(std::move(socket));
    const std::optional<Agreement> agreement = DoHandshake(*channel, !AcceptsPerRequest(task));
    if (!agreement) return false;
    task.client = Connection{channel, agreement->flags};
    task.rawMode = agreement->rawMode;
    return true;
}

bool ServeFirstClient(TaskData& task) {
    const common::Socket listener = ListenForClients();
    return listener && Serve(task, AcceptClient(listener));
}

bool ServeDirectly(TaskData& task) {
    std::unique_ptr<Channel> channel = OpenDirectChannel();
    if (channel) task.client = Connection{std::move(channel)};
    return task.client.has_value();
}

/// Removes a word, and the blank behind it, from `text`.
std::string TakeWord(std::string_view& text) {
    std::string word(text.substr(0, text.find(' ')));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

bool ServeHandedOver(TaskData& task, std::string_view argument) {
    argument.remove_prefix(argument.find_first_not_of(' '));
    const long long socket = ParseNumber(TakeWord(argument));
    if (const std::string directory = TakeWord(argument); !directory.empty()) {
        ::SetCurrentDirectoryA(directory.c_str());
    }
    if (socket == kDirectModeSocket) return ServeDirectly(task);
    return Serve(task, AdoptInheritedSocket(static_cast<SOCKET>(socket)));
}

}  // namespace

bool SvrStartServer(std::string_view argumentField) {
    TaskData* task = CreateTaskData();
    if (!task) return false;
    task->client.reset();
    task->listener.reset();

    const std::string argument = FieldToString(argumentField);
    if (argument.empty() || argument.starts_with(kBlankStart) || IsFlag(argument, kListenOnce)) {
        return ServeFirstClient(*task);
    }
    if (!IsFlag(argument, kListenPerRequest)) return ServeHandedOver(*task, argument);
    task->listener = ListenForClients();
    return AcceptsPerRequest(*task);
}

bool AwaitClient(TaskData& task) {
    if (!AcceptsPerRequest(task)) return true;
    if (task.client) ReleaseClient(task);
    return Serve(task, AcceptClient(task.listener));
}

Link LinkToClient(const TaskData& task) {
    static SocketChannel absent;
    return {task.client ? *task.client->channel : absent, Side::Server};
}

void ReleaseClient(TaskData& task) {
    LinkToClient(task).channel.close();
    task.client.reset();
    DisconnectAllServers();
}

Frame ReplyFrame(const TaskData& task, Code code) {
    return Frame(
        static_cast<Code>(static_cast<std::uint8_t>(code) | (AcceptsPerRequest(task) ? kThenClose : 0)));
}

bool SendReply(TaskData& task, const Frame& reply, std::string_view failure) {
    const bool sent = Exchange(LinkToClient(task), {.sendFailed = failure}).send(reply);
    if (AcceptsPerRequest(task)) ReleaseClient(task);
    return sent;
}

}  // namespace remotecall
