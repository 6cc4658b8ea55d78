#include "remotecall/reports/errors.h"

#include <winsock2.h>

#include <string>

#include "common/padded_text.h"
#include "remotecall/base/disk.h"
#include "remotecall/config/settings.h"

namespace remotecall {
namespace {

constexpr std::size_t kLongestReport = 255;
constexpr std::string_view kReportEnd = ", exited";

}  // namespace

void ShowError(std::string_view text) {
    std::string report = "*Error encountered on instance " + std::to_string(::GetCurrentProcessId()) + ", ";
    report += common::UpToNul(text).substr(0, kLongestReport - report.size() - kReportEnd.size());
    report += kReportEnd;

    const std::string& log = GetSettings().logFileName;
    if (!log.empty() && AppendLine(log, report)) return;
    ::MessageBoxA(nullptr, report.c_str(), "Tessaline Server Error", MB_OK);
}

void ShowSocketError(std::string_view text) {
    const int code = ::WSAGetLastError();
    ShowError(std::string(text) + "\r\nError Code:\t" + std::to_string(code));
}

bool Fail(std::string_view text) {
    ShowError(text);
    return false;
}

Result Refuse(std::string_view text, Result result) {
    ShowError(text);
    return result;
}

}  // namespace remotecall
