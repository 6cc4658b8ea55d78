#include "sockmsg/base/log.h"

#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "common/handles.h"
#include "common/padded_text.h"
#include "sockmsg/base/ebcdic.h"

namespace sockmsg {
namespace {

constexpr std::size_t kLongestSetting = 80;
constexpr std::size_t kBriefDumpSize = 50;
constexpr std::size_t kDumpRowSize = 10;
constexpr int kDumpValuesWidth = 3 * kDumpRowSize;

struct LogState {
    bool debug = false;
    bool verbose = false;
    /// Guards the rest, since a program may serve its sockets from several threads.
    std::mutex mutex;
    std::string fileName;
    long lineCount = 0;
} state;

bool IsSwitchedOn(const char* key) {
    char value[kLongestSetting + 1] = {};
    ::GetPrivateProfileStringA("Debug", key, "Off", value, sizeof value, "ZLWSOCK.INI");
    return std::ranges::any_of(std::array{"On", "Yes", "1"},
                               [&](const char* word) { return common::EqualsIgnoringCase(value, word); });
}

std::string FormatList(const char* format, std::va_list arguments) {
    std::va_list forMeasuring;
    va_copy(forMeasuring, arguments);
    std::string text(common::AsLength(std::vsnprintf(nullptr, 0, format, forMeasuring)), '\0');
    va_end(forMeasuring);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = FormatList(format, arguments);
    va_end(arguments);
    return text;
}

/// Formats the line only when it is to be written.
void LogList(LogLevel level, const char* format, std::va_list arguments) {
    if (IsLogged(level)) WriteLog(FormatList(format, arguments));
}

void LogDumpRow(common::ConstBytes row, bool translate) {
    std::string values;
    for (const std::uint8_t byte : row) values += Format("%02X ", byte);

    common::ByteBuffer characters(row.begin(), row.end());
    if (translate) TranslateEbcdic2Ascii(characters);
    std::ranges::replace_if(
        characters, [](std::uint8_t character) { return character < ' ' || character > '~'; }, '.');
    WriteLog(Format("%-*s ", kDumpValuesWidth, values.c_str()).append(common::AsText(characters)));
}

}  // namespace

void ReadDebugOptions() {
    state.debug = IsSwitchedOn("Debug");
    state.verbose = IsSwitchedOn("Verbose");
}

bool IsLogged(LogLevel level) {
    return state.debug && (level == LogLevel::Debug || state.verbose);
}

void OpenLog(std::string_view fileName) {
    const std::lock_guard lock(state.mutex);
    if (state.debug && state.fileName.empty()) state.fileName = fileName.substr(0, MAX_PATH);
}

bool WriteLog(std::string_view text) {
    if (!state.debug) return true;
    const std::lock_guard lock(state.mutex);
    // Opened for each line, so that the log is complete whenever and however the program ends.
    const common::KernelHandle file(::CreateFileA(state.fileName.c_str(), FILE_APPEND_DATA,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    const std::string line = Format("%.8ld ", ++state.lineCount).append(text).append("\r\n");
    DWORD written = 0;
    return ::WriteFile(file.get(), line.data(), line.size(), &written, nullptr) && written == line.size();
}

void Log(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    LogList(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void LogVerbose(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    LogList(LogLevel::Verbose, format, arguments);
    va_end(arguments);
}

void LogToken(std::uint8_t token, const char* operation) {
    Log("      %s: cToken=%02X", operation, token);
}

void LogHexDump(common::ConstBytes bytes, bool translate) {
    if (!state.debug) return;
    if (!state.verbose) bytes = common::Slice(bytes, 0, kBriefDumpSize);
    WriteLog(" 1  2  3  4  5  6  7  8  9 10  ....*....1");
    for (std::size_t start = 0; start < bytes.size(); start += kDumpRowSize) {
        LogDumpRow(common::Slice(bytes, start, kDumpRowSize), translate);
    }
}

Trace::Trace(const char* operation, LogLevel level) : operation_(operation), logged_(IsLogged(level)) {
    if (logged_) Log("Enter %s", operation_);
}

Trace::~Trace() {
    if (logged_) Log("Exit  %s%s", operation_, outcome_);
}

}  // namespace sockmsg
