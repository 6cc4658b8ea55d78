#include "remotecall/session/handshake.h"

#include "remotecall/config/settings.h"
#include "remotecall/files/version_control.h"
#include "remotecall/reports/errors.h"
#include "remotecall/transport/stray_bytes.h"

namespace remotecall {
namespace {

constexpr std::string_view kPackageName = "TESSALIN";
constexpr char kVersion = '2';
constexpr std::size_t kVersionAndModeLength = 2;
constexpr char kPrefixMark = '\xFF';

enum class Status : std::uint8_t { Accepted = 0, AlsoAccepted = 2, WrongVersion = 3, WrongPackage = 0x69 };

constexpr std::uint32_t kClientFileFlags = Flags::kClientOffersFiles | Flags::kClientAcceptsFiles;
constexpr std::uint32_t kClientsChoice =
    Flags::kCompression | Flags::kDelta | Flags::kPersistentDelta | kClientFileFlags;

constexpr Wording kServerWording{"Cannot send data to client in DoHandshake",
                                 "Cannot get data from client in DoHandshake"};

Flags ProposedFlags() {
    const Settings& settings = GetSettings();
    Flags flags{Flags::kClientCrLf};
    flags.set(Flags::kCompression, settings.client.dataCompression);
    flags.set(Flags::kDelta, settings.client.deltaCompression);
    flags.set(Flags::kPersistentDelta,
              settings.client.persistentDelta && GetProgramTable().serverCount() <= 1);
    flags.set(Flags::kClientOffersFiles, settings.versionControl.source);
    flags.set(Flags::kClientAcceptsFiles, settings.versionControl.destination);
    return flags;
}

Flags Negotiate(Flags flags) {
    const SideSettings& server = GetSettings().server;
    const VersionControlSettings& files = GetSettings().versionControl;
    if (!server.dataCompression) flags.set(Flags::kCompression | Flags::kDelta, false);
    if (!server.deltaCompression) flags.set(Flags::kDelta, false);
    if (!server.persistentDelta) flags.set(Flags::kPersistentDelta, false);
    flags.set(Flags::kServerAcceptsFiles, flags.hasAll(Flags::kClientOffersFiles) && files.destination);
    flags.set(Flags::kServerOffersFiles, flags.hasAll(Flags::kClientAcceptsFiles) && files.source);
    flags.set(Flags::kServerCrLf, true);
    return flags;
}

bool IsAccepted(Link link, Status status) {
    if (status == Status::Accepted || status == Status::AlsoAccepted) return true;
    if (status == Status::WrongVersion) {
        return Fail(
            "The server rejected the connection because it is not using the same\nversion of Tessaline.");
    }
    ShowServerOutput(link, "handshake");
    return false;
}

std::optional<Flags> Propose(Channel& channel, std::string_view prefix, RawMode mode, Flags proposed) {
    std::string request;
    if (!prefix.empty()) request = kPrefixMark + std::string(prefix) + kPrefixMark;
    request += common::AsText(
        Frame().add(kPackageName).add<std::uint8_t>(kVersion).add(mode).add(proposed.bits).bytes());

    Exchange exchange({channel, Side::Client});
    Status status{};
    Flags flags;
    if (!exchange.send(common::AsBytes(request)) || !exchange.boundary() || !exchange.number(status) ||
        !exchange.number(flags.bits) || !exchange.boundary() || !IsAccepted(exchange.link(), status)) {
        return std::nullopt;
    }
    flags.set(kClientsChoice & ~proposed.bits, false);
    if (!ExchangeListedFiles(exchange.link(), flags)) return std::nullopt;
    return flags;
}

Status CheckPackage(const std::string& package) {
    if (package == kPackageName) return Status::Accepted;
    ShowError("Package name [" + std::string(common::UpToNul(package)) + "] is invalid on handshake");
    return Status::WrongPackage;
}

bool CheckVersion(const std::string& versionAndMode) {
    const auto mode = static_cast<RawMode>(versionAndMode.back());
    if (versionAndMode.front() == kVersion && (mode == RawMode::Framed || mode == RawMode::Unframed))
        return true;
    return Fail("Version number [" + std::string(common::UpToNul(versionAndMode)) +
                "] is invalid on handshake");
}

/// Reads a request from behind `packageStart` on, and replies to it, also with a refusal.
std::optional<Agreement> AnswerProposal(Exchange& exchange, const std::string& packageStart,
                                        std::uint32_t forbidden) {
    std::string packageRest, versionAndMode;
    if (!exchange.characters(packageRest, kPackageName.size() - packageStart.size())) return std::nullopt;
    Status status = CheckPackage(packageStart + packageRest);

    if (!exchange.characters(versionAndMode, kVersionAndModeLength)) return std::nullopt;
    if (!CheckVersion(versionAndMode)) status = Status::WrongVersion;

    Flags flags;
    if (!exchange.number(flags.bits) || !exchange.boundary()) return std::nullopt;
    flags.set(forbidden, false);
    flags = Negotiate(flags);
    if (!exchange.send(Frame().add(status).add(flags.bits)) || status != Status::Accepted)
        return std::nullopt;
    return Agreement{flags, static_cast<RawMode>(versionAndMode.back())};
}

}  // namespace

std::optional<Flags> ShakeHandsWithServer(Channel& channel, std::string_view prefix) {
    return Propose(channel, prefix, RawMode::Framed, ProposedFlags());
}

std::optional<Flags> ShakeHandsWithOwnClient(Channel& channel, RawMode mode) {
    Flags proposed = ProposedFlags();
    proposed.set(kClientFileFlags, false);
    return Propose(channel, {}, mode, proposed);
}

std::optional<Agreement> DoHandshake(Channel& channel, bool persistent) {
    Exchange exchange({channel, Side::Server}, kServerWording);
    if (!exchange.boundary()) return std::nullopt;
    const auto agreement = AnswerProposal(exchange, "", persistent ? 0u : Flags::kPersistentDelta);
    if (!agreement || !ExchangeListedFiles(exchange.link(), agreement->flags)) return std::nullopt;
    return agreement;
}

bool AnswerCallBack(Channel& channel) {
    Exchange exchange({channel, Side::Client});
    return AnswerProposal(exchange, {static_cast<char>(Code::Handshake)}, kClientFileFlags).has_value();
}

}  // namespace remotecall
