#include "remotecall/server/remote_command.h"

#include "common/handles.h"
#include "remotecall/base/fields.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

/// In the message's wait flag, in either case.
constexpr char kWaits = 'Y';

enum class CommandCode { Started = 0, StartedInDirectory = 1, NotStarted = 2 };

struct Command {
    std::string directory;
    std::string line;
    std::string waitFlag;
};

bool ReadPart(Link link, const char* what, std::string& text, std::size_t width) {
    return Exchange(link).field(text, width) ||
           Fail(std::string("Cannot get ") + what + " from client in HandleRemoteCmd");
}

CommandCode Run(Command command) {
    const bool changesDirectory = !command.directory.empty();
    if (changesDirectory && !::SetCurrentDirectoryA(command.directory.c_str()))
        return CommandCode::NotStarted;

    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!::CreateProcessA(nullptr, command.line.data(), nullptr, nullptr, /*bInheritHandles=*/TRUE, 0,
                          nullptr, nullptr, &startup, &started)) {
        return CommandCode::NotStarted;
    }
    const common::KernelHandle process(started.hProcess), thread(started.hThread);
    if (IsFlag(command.waitFlag, kWaits)) ::WaitForSingleObject(process.get(), INFINITE);
    return changesDirectory ? CommandCode::StartedInDirectory : CommandCode::Started;
}

}  // namespace

bool HandleRemoteCmd(Link link) {
    Command command;
    if (!ReadPart(link, "directory", command.directory, kCommandFieldWidth) ||
        !ReadPart(link, "command", command.line, kCommandFieldWidth) ||
        !ReadPart(link, "waitflag", command.waitFlag, 1)) {
        return false;
    }
    Exchange exchange(link, {"Cannot send data to client in HandleRemoteCmd",
                             "Cannot get synchronization code from client in HandleRemoteCmd"});
    if (!exchange.boundary()) return true;
    return exchange.send(Frame().add(FormatReturnCode(Run(std::move(command)))));
}

}  // namespace remotecall
