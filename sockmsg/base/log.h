// The debug log. It is off unless ZLWSOCK.INI switches it on, and then costs next to nothing.
#pragma once

#include <string_view>

#include "common/bytes.h"

namespace sockmsg {

enum class LogLevel { Debug, Verbose };

/// Reads the two switches from ZLWSOCK.INI in the Windows directory.
void ReadDebugOptions();

bool IsLogged(LogLevel level);

/// Names the log file. Only the first name given while the log is on counts.
void OpenLog(std::string_view fileName);

/// Appends `text` as a numbered line. False when the log is on and the line cannot be written.
bool WriteLog(std::string_view text);

[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void LogVerbose(const char* format, ...);

void LogToken(std::uint8_t token, const char* operation);

/// Shows the first 50 bytes, or all of them in a verbose log. The characters beside their values are
/// read as EBCDIC when `translate` is set.
void LogHexDump(common::ConstBytes bytes, bool translate = false);

/// Writes the "Enter" line of an operation now, and its "Exit" line when it goes out of scope.
class Trace {
public:
    explicit Trace(const char* operation, LogLevel level = LogLevel::Debug);
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

    /// Text to follow the name in the "Exit" line. It must outlive this object.
    void setOutcome(const char* outcome) { outcome_ = outcome; }

private:
    const char* operation_;
    const char* outcome_ = "";
    bool logged_;
};

}  // namespace sockmsg
