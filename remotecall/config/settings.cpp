#include "remotecall/config/settings.h"

#include <array>

#include "common/padded_text.h"
#include "remotecall/base/disk.h"
#include "remotecall/base/sections.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

constexpr char kFileName[] = "tessalin.ini";
constexpr int kDefaultPort = 5000;
constexpr int kDefaultLogTotalInterval = 1000;

// How many characters of a value are read.
constexpr std::size_t kLongestText = 249;
constexpr std::size_t kLongestDirectory = 250;
constexpr std::size_t kLongestCommLog = 119;
constexpr std::size_t kLongestDataLog = 69;
constexpr std::size_t kLongestExtension = 9;

struct Configuration {
    std::string path;
    Settings settings;
    ProgramTable programs;
} state;

class Section {
public:
    constexpr explicit Section(const char* name) : name_(name) {}

    std::string text(const char* key, std::size_t longest = kLongestText, const char* fallback = "") const {
        std::string value(longest + 1, '\0');
        value.resize(::GetPrivateProfileStringA(name_, key, fallback, value.data(), value.size(), path()));
        return value;
    }

    bool flag(const char* key, bool fallback = false) const {
        return common::EqualsIgnoringCase(text(key, kLongestText, fallback ? "TRUE" : "FALSE"), "TRUE");
    }

    int number(const char* key, int fallback = 0) const {
        return static_cast<int>(::GetPrivateProfileIntA(name_, key, fallback, path()));
    }

private:
    static const char* path() { return state.path.c_str(); }

    const char* name_;
};

constexpr Section kClientConfig("ClientConfig");
constexpr Section kServerConfig("ServerConfig");
constexpr Section kAutoVersionControl("AutoVersionControl");

std::string FindIniFile() {
    std::array<char, MAX_PATH> current{}, windows{};
    ::GetCurrentDirectoryA(current.size(), current.data());
    ::GetWindowsDirectoryA(windows.data(), windows.size());
    for (std::string path : {current.data(), windows.data()}) {
        if (path.empty()) continue;
        if (!path.ends_with('\\')) path += '\\';
        path += kFileName;
        if (OpenForReading(path)) return path;
    }
    return {};
}

SideSettings ReadSide(Section section, bool deltasByDefault) {
    return {
        .dataCompression = section.flag("DataCompression"),
        .deltaCompression = section.flag("DeltaCompression", deltasByDefault),
        .persistentDelta = section.flag("PersistentDelta", deltasByDefault),
        .useKeepAlive = section.flag("UseKeepAlive"),
        .commLog = section.text("CommLog", kLongestCommLog),
        .dataLog = section.text("DataLog", kLongestDataLog),
        .logDetail = section.flag("LogDetail"),
        .logTotal = section.flag("LogTotal"),
        .logTotalInterval = section.number("LogTotalInterval", kDefaultLogTotalInterval),
    };
}

VersionControlSettings ReadVersionControl() {
    return {
        .source = kAutoVersionControl.flag("Source"),
        .destination = kAutoVersionControl.flag("Destination"),
        .showDownloadMessage = kAutoVersionControl.flag("ShowDownloadMessage"),
        .downloadMessageTitle =
            kAutoVersionControl.text("DownloadMessageTitle", kLongestText, "Updating Files"),
        .downloadMessageText = kAutoVersionControl.text("DownloadMessageText"),
    };
}

Settings ReadSettings() {
    const int timeOut = kClientConfig.number("TimeOut");
    return {
        .startsSockets = kServerConfig.number("TCP/IP", 1) != 0,
        .port = static_cast<std::uint16_t>(kServerConfig.number("Port", kDefaultPort)),
        .logFileName = kServerConfig.text("LogFileName"),
        .retryOnConnect = kClientConfig.flag("RetryOnConnect"),
        .autoDisconnect = kClientConfig.flag("AutoDisconnect"),
        .timeOut = timeOut > 0 ? std::optional(std::chrono::seconds(timeOut)) : std::nullopt,
        .defaultServer = kClientConfig.text("DefaultServer"),
        .client = ReadSide(kClientConfig, /*deltasByDefault=*/false),
        .server = ReadSide(kServerConfig, /*deltasByDefault=*/true),
        .versionControl = ReadVersionControl(),
    };
}

ProgramTable::Defaults ReadProgramDefaults() {
    std::string extension = kClientConfig.text("DefaultExtension", kLongestExtension);
    if (!extension.empty() && !extension.starts_with('.')) extension.insert(0, 1, '.');
    return {
        .server = state.settings.defaultServer,
        .extension = extension.substr(0, kLongestExtension),
        .serverCountMax = common::AsLength(kClientConfig.number("ServerCountMax")),
    };
}

}  // namespace

bool InitConfiguration() {
    state.path = FindIniFile();
    const std::optional<std::string> text = ReadTextFile(state.path);
    if (!text) {
        ShowError("Cannot open the Tessaline initialization file: " + state.path);
        return false;
    }
    state.settings = ReadSettings();
    state.programs = ProgramTable(ReadProgramDefaults());
    if (const auto homeless = state.programs.load(SectionLines(*text, "RemotePrograms"))) {
        ShowError("The following [RemoteProgram] entry does not specify a server:\n" + *homeless +
                  "\nPlease add a server name or a DefaultServer entry in the [ClientConfig] section");
        return false;
    }
    return true;
}

const Settings& GetSettings() {
    return state.settings;
}

ProgramTable& GetProgramTable() {
    return state.programs;
}

const std::string& GetIniFileName() {
    return state.path;
}

void SetPortNumber(std::uint16_t port) {
    state.settings.port = port;
}

std::string ReadManualVersionDirectory() {
    return Section("ManualVersionControl").text("DefaultDir", kLongestDirectory);
}

std::optional<std::string> ReadDestinationDirectory(const std::string& fileName) {
    // No directory can be called this, which tells a missing key from an empty value.
    constexpr char kUnlisted[] = "*";
    std::string directory =
        Section("AutoVersionControlDestFiles").text(fileName.c_str(), kLongestDirectory, kUnlisted);
    if (directory == kUnlisted) return std::nullopt;
    return directory;
}

}  // namespace remotecall
