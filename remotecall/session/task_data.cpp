#include "remotecall/session/task_data.h"

#include "remotecall/config/settings.h"
#include "remotecall/reports/errors.h"
#include "remotecall/reports/logs.h"

namespace remotecall {
namespace {

struct Process {
    std::unique_ptr<TaskData> task;
    bool startedSockets = false;
    bool inExchange = false;
    bool shutdownWanted = false;
} state;

bool InitializeSockets() {
    if (!GetSettings().startsSockets) return true;
    state.startedSockets = common::StartSockets();
    if (state.startedSockets) return true;
    return Fail(
        "Cannot initialize sockets in InitializeSockets\n"
        "WINSOCK.DLL may be missing or does not support required version");
}

}  // namespace

TaskData* GetTaskData() {
    return state.task.get();
}

TaskData* RequireTaskData(std::string_view operation) {
    if (!state.task) ShowError("Cannot get task specific data in " + std::string(operation));
    return GetTaskData();
}

TaskData* CreateTaskData() {
    if (!state.task && InitializeSockets()) state.task = std::make_unique<TaskData>();
    return GetTaskData();
}

void DisconnectAllServers() {
    if (!state.task) return;
    const std::shared_ptr<Channel> ownClient = state.task->clientSocket();
    const auto isServer = [&](const auto& slot) { return slot.second.channel != ownClient; };

    const Frame quit(Code::Quit);
    for (const auto& slot : state.task->serverSlots) {
        // Whether a server that is being left hears of it is nothing to wait for or to report.
        if (isServer(slot) && slot.second.channel->send(quit.bytes(), kWithoutWaiting) == Ending::Complete) {
            LogSent(Side::Client, quit.bytes());
        }
    }
    std::erase_if(state.task->serverSlots, isServer);
}

void ShutdownRPC() {
    state.shutdownWanted = state.inExchange;
    if (!state.inExchange) FreeTaskData();
}

void FreeTaskData() {
    DisconnectAllServers();
    state.task.reset();
    if (std::exchange(state.startedSockets, false)) common::StopSockets();
}

void RunExclusively(const std::function<void()>& work) {
    if (std::exchange(state.inExchange, true)) return;
    work();
    state.inExchange = false;
    if (state.shutdownWanted) ShutdownRPC();
}

}  // namespace remotecall
