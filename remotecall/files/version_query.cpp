#include "remotecall/files/version_query.h"

#include "remotecall/config/settings.h"
#include "remotecall/transport/stray_bytes.h"

namespace remotecall {
namespace {

constexpr Wording kClientWording{"Cannot send data to client in ClientGetVCFInfo",
                                 "Cannot receive data from client in ClientGetVCFInfo"};
constexpr Wording kServerWording{"Cannot send data to client in GetVCFInfo",
                                 "Cannot receive data from client in GetVCFInfo",
                                 "Data stream is out of synchronization in GetVCFInfo"};

std::int32_t SecondsSince1970(FILETIME time) {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    constexpr std::int64_t kSecondsFrom1601To1970 = 11'644'473'600;
    return static_cast<std::int32_t>(std::bit_cast<std::int64_t>(time) / kTicksPerSecond -
                                     kSecondsFrom1601To1970);
}

void RejectReply(Exchange& exchange, Code code) {
    if (exchange.link().side == Side::Server) {
        exchange.fail(Result::OutOfStep, "Invalid function code received in SendServerFilesToClient");
    } else {
        ShowUnexpectedData(exchange.link(), static_cast<std::uint8_t>(code));
        exchange.fail(Result::OutOfStep);
    }
}

}  // namespace

std::optional<FileVersion> VersionOfFile(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA facts{};
    if (!::GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &facts)) return std::nullopt;
    return FileVersion{SecondsSince1970(facts.ftLastWriteTime), facts.nFileSizeLow};
}

std::optional<VersionInformation> QueryVersion(Exchange& exchange, const std::string& name) {
    Code code{};
    if (!exchange.send(Frame(Code::VersionQuery).addField(name, kQueryNameWidth)) || !exchange.open(code)) {
        return std::nullopt;
    }
    if (code != Code::VersionInformation) {
        RejectReply(exchange, code);
        return std::nullopt;
    }
    VersionInformation reply;
    std::uint32_t time = 0;
    if (!exchange.number(time) || !exchange.number(reply.version.size) ||
        !exchange.field(reply.path, kVersionPathWidth) || !exchange.boundary()) {
        return std::nullopt;
    }
    reply.version.time = static_cast<std::int32_t>(time);
    return reply;
}

std::optional<std::string> ReadVersionQuery(Exchange& exchange) {
    std::string name;
    if (!exchange.field(name, kQueryNameWidth) || !exchange.boundary()) return std::nullopt;
    return name;
}

bool SendVersionInformation(Exchange& exchange, const std::string& path) {
    const FileVersion version = VersionOfFile(path).value_or(FileVersion{});
    return exchange.send(Frame(Code::VersionInformation)
                             .add<std::uint32_t>(version.time)
                             .add(version.size)
                             .addField(path, kVersionPathWidth));
}

bool GetVCFInfo(Link link) {
    Exchange exchange(link, ForSide(link.side, kClientWording, kServerWording));
    const std::optional<std::string> name = ReadVersionQuery(exchange);
    return name && SendVersionInformation(exchange, ReadManualVersionDirectory() + *name);
}

}  // namespace remotecall
