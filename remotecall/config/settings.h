// "tessalin.ini": where it is, and what it says.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "remotecall/base/result.h"
#include "remotecall/config/program_table.h"

namespace remotecall {

/// The keys that [ClientConfig] and [ServerConfig] have in common.
struct SideSettings {
    bool dataCompression;
    bool deltaCompression;
    bool persistentDelta;
    bool useKeepAlive;
    std::string commLog;
    std::string dataLog;
    bool logDetail;
    bool logTotal;
    int logTotalInterval;
};

struct VersionControlSettings {
    bool source;
    bool destination;
    bool showDownloadMessage;
    std::string downloadMessageTitle;
    std::string downloadMessageText;
};

struct Settings {
    bool startsSockets;
    std::uint16_t port;
    std::string logFileName;

    bool retryOnConnect;
    bool autoDisconnect;
    /// Nothing for "wait for ever".
    std::optional<std::chrono::seconds> timeOut;
    std::string defaultServer;

    SideSettings client;
    SideSettings server;
    VersionControlSettings versionControl;

    const SideSettings& of(Side side) const { return side == Side::Client ? client : server; }
};

/// Finds the file, in the current and then in the Windows directory, and reads the settings and the
/// list of programs. Reports a failure.
[[nodiscard]] bool InitConfiguration();

const Settings& GetSettings();
ProgramTable& GetProgramTable();

/// The full path; empty when the file was not found.
const std::string& GetIniFileName();

/// Replaces the configured port for the rest of the process.
void SetPortNumber(std::uint16_t port);

/// These two read the file anew at each call.
std::string ReadManualVersionDirectory();
/// Nothing when [AutoVersionControlDestFiles] does not list the file.
std::optional<std::string> ReadDestinationDirectory(const std::string& fileName);

}  // namespace remotecall
