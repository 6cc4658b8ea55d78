#include "remotecall/files/version_control.h"

#include <vector>

#include "remotecall/base/disk.h"
#include "remotecall/base/fields.h"
#include "remotecall/base/sections.h"
#include "remotecall/config/settings.h"
#include "remotecall/files/download_window.h"
#include "remotecall/files/file_push.h"
#include "remotecall/files/safe_names.h"
#include "remotecall/files/version_query.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

constexpr Wording kClientOffering{"Cannot send data to server in SendClientFilesToServer",
                                  "Cannot get data from server in SendClientFilesToServer"};
constexpr Wording kServerOffering{"Cannot send data to client in SendServerFilesToClient",
                                  "Cannot receive data from client in SendServerFilesToClient",
                                  "Data stream is out of sequence in SendServerFilesToClient"};
constexpr Wording kClientTaking{"Cannot send data to client in ReceiveServerFilesToClient",
                                "Cannot receive data from client in ReceiveServerFilesToClient"};
constexpr Wording kServerTaking{"Cannot send data to client in ReceiveClientFilesToServer",
                                "Cannot receive data from client in ReceiveClientFilesToServer",
                                "Data stream is out of synchronization in ReceiveClientFilesToServer"};
constexpr char kInvalidCode[] = "Invalid function code received in ReceiveClientFiles";

struct ListedFile {
    std::string name;
    std::string path;
};

std::vector<ListedFile> ListedFiles(std::string_view configuration) {
    std::vector<ListedFile> files;
    for (const std::string_view line : SectionLines(configuration, "AutoVersionControlSourceFiles")) {
        const auto [key, directory] = SplitEntry(line);
        const std::string name(key.substr(0, key.find(' ')));
        if (!IsIgnoredKey(name)) files.push_back({name, std::string(directory) + name});
    }
    return files;
}

DownloadWindow WindowFor(Side side) {
    return DownloadWindow(side == Side::Client && GetSettings().versionControl.showDownloadMessage);
}

void ReportNotUpdated(const ListedFile& file, const std::string& reason) {
    ShowError("Could not update the following file (" + reason + "):\n\n" + file.name);
}

bool OfferFile(Exchange& exchange, const ListedFile& file, FileVersion version, DownloadWindow& window) {
    if (!FitsField(file.name, kQueryNameWidth)) {
        ReportNotUpdated(file, "its name is too long");
        return true;
    }
    const std::optional<VersionInformation> theirs = QueryVersion(exchange, file.name);
    if (!theirs) return false;

    const Frame skip(Code::VersionSkip);
    if (!version.supersedes(theirs->version)) return exchange.send(skip);
    if (!FitsField(theirs->path, kFileNameWidth)) {
        ReportNotUpdated(file, "its path is too long");
        return exchange.send(skip);
    }

    window.show(file.name);
    const CopyOutcome outcome = PushFile(exchange.link(), file.path, theirs->path);
    if (outcome.result != Result::Ok) return false;
    if (outcome.code != CopyCode::Complete)
        ReportNotUpdated(file, "result " + FormatReturnCode(outcome.code));
    // No push was begun, and the taker waits for one or for a skip.
    return outcome.code != CopyCode::CannotReadLocalFile || exchange.send(skip);
}

bool OfferFiles(Link link) {
    const std::optional<std::string> configuration = ReadTextFile(GetIniFileName());
    if (!configuration) return Fail("Cannot re-open the Tessaline initialization file: " + GetIniFileName());

    Exchange exchange(link, ForSide(link.side, kClientOffering, kServerOffering));
    DownloadWindow window = WindowFor(link.side);
    for (const ListedFile& file : ListedFiles(*configuration)) {
        const std::optional<FileVersion> version = VersionOfFile(file.path);
        if (!version) {
            ShowError(
                "Cannot access the following file listed in the AutoVersionControlSourceFiles entry:\n\n" +
                file.name);
            break;
        }
        if (!OfferFile(exchange, file, *version, window)) return false;
    }
    return exchange.send(Frame(Code::VersionListEnd));
}

/// Where an offered file belongs. Empty for a name that is not to be trusted, so that the peer learns
/// nothing about the file and has nowhere to push it.
std::string ReceivingPath(const std::string& name) {
    if (const auto directory = ReadDestinationDirectory(name)) return *directory + name;
    if (StaysInDirectory(name)) return name;
    ShowError("Refused the following file, which is not listed in AutoVersionControlDestFiles:\n\n" + name);
    return {};
}

bool TakeFile(Exchange& exchange, DownloadWindow& window) {
    const std::optional<std::string> name = ReadVersionQuery(exchange);
    if (!name) return false;
    const std::string path = ReceivingPath(*name);

    Code code{};
    if (!SendVersionInformation(exchange, path) || !exchange.open(code)) return false;
    if (code == Code::VersionSkip) return exchange.boundary();
    if (code != Code::FilePush) return Fail(kInvalidCode);

    window.show(*name);
    return HandleCopyTo(exchange.link(), [&](const std::string& pushed) {
        if (pushed == path) return !path.empty();
        return Fail("Refused the following file, which was not asked for:\n\n" + pushed);
    });
}

bool TakeFiles(Link link) {
    Exchange exchange(link, ForSide(link.side, kClientTaking, kServerTaking));
    DownloadWindow window = WindowFor(link.side);
    for (Code code{}; exchange.open(code);) {
        if (code == Code::VersionListEnd) return exchange.boundary();
        if (code != Code::VersionQuery) {
            return Fail(link.side == Side::Client
                            ? "Invalid function code received in ReceiveServerFilesToClient"
                            : kInvalidCode);
        }
        if (!TakeFile(exchange, window)) return false;
    }
    return false;
}

bool MoveFiles(Link link, Side from) {
    return link.side == from ? OfferFiles(link) : TakeFiles(link);
}

}  // namespace

bool ExchangeListedFiles(Link link, Flags flags) {
    const bool toServer = flags.hasAll(Flags::kClientOffersFiles | Flags::kServerAcceptsFiles);
    const bool toClient = flags.hasAll(Flags::kClientAcceptsFiles | Flags::kServerOffersFiles);
    return (!toServer || MoveFiles(link, Side::Client)) && (!toClient || MoveFiles(link, Side::Server));
}

}  // namespace remotecall
