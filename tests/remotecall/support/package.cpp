#include "tests/remotecall/support/package.h"

#include <filesystem>

#include "common/padded_text.h"

namespace support {
namespace {

std::string ErrorLog(const std::string& folder) {
    return std::filesystem::absolute(folder + "/errors.log").string();
}

}  // namespace

void Configure(std::uint16_t port, const Configuration& lines, const std::string& folder) {
    PutFile(folder + "/tessalin.ini", "[ClientConfig]\n" + lines.client +
                                          "DefaultServer=127.0.0.1\nTimeOut=45\n" + "[ServerConfig]\n" +
                                          lines.server + "Port=" + std::to_string(port) +
                                          "\nLogFileName=" + ErrorLog(folder) + "\n" + lines.rest);
}

std::string TakeErrors(const std::string& folder) {
    const std::string log = ErrorLog(folder);
    if (!FileExists(log)) return {};
    std::string reports = FileContents(log);
    PutFile(log, "");
    return reports;
}

StandInServer::StandInServer(const Configuration& lines, const std::string& program)
    : Listener(BuildPath(program), "server") {
    Configure(port(), lines, "server");
}

std::string Padded(std::string_view text, std::size_t width) {
    std::string field(width, ' ');
    common::CopyPadded(field, text);
    return field;
}

std::string Package::copy(std::string_view local, char direction, std::string_view remote, char isText,
                          std::string_view server) const {
    std::string record =
        "????" + Padded(server, 80) + Padded(local, 128) + Padded(remote, 128) + direction + isText;
    const int answer = call("RemoteCopy", record.data());
    return record.substr(0, 4) + " " + std::to_string(answer);
}

std::optional<std::string> Package::TakeBlock(HGLOBAL block, std::uint32_t length) {
    const common::GlobalMemory owner(block);
    if (!owner) return std::nullopt;
    Require((::GlobalFlags(block) & GMEM_LOCKCOUNT) == 1, "find the block locked once");
    return std::string(common::AsText(common::LockedMemory(block).bytes().first(length)));
}

}  // namespace support
