#include "printer/settings/step_log.h"

#include <windows.h>

#include <array>
#include <cstdio>

#include "common/handles.h"

namespace printer {
namespace {

constexpr std::string_view kLogName = "VMT.LOG";
constexpr std::string_view kStars = " ************  ";
constexpr std::array<std::string_view, 7> kDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

struct LogState {
    bool on = false;
};
LogState state;

std::string TwoDigits(int number) {
    std::array<char, 3> digits{};
    std::snprintf(digits.data(), digits.size(), "%02d", number % 100);
    return digits.data();
}

LocalTime Now() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wDayOfWeek, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace

std::string StepLogLine(std::string_view text) {
    std::string line(text.substr(0, kLogTextWidth));
    line.resize(kLogTextWidth, ' ');
    return line + "\r\n";
}

std::string StepLogBanner(const LocalTime& time) {
    const std::string stamp = std::string(kStars) + std::string(kDayNames[time.weekday % 7]) + "  " +
                              TwoDigits(time.year) + "-" + TwoDigits(time.month) + "-" + TwoDigits(time.day) +
                              " " + TwoDigits(time.hour) + ":" + TwoDigits(time.minute) + ":" +
                              TwoDigits(time.second) + std::string(kStars);
    return StepLogLine("") + StepLogLine(stamp);
}

void WriteLog(std::string_view text, Banner banner) {
    const common::KernelHandle file(::CreateFileA(std::string(kLogName).c_str(), FILE_APPEND_DATA,
                                                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                                  FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return;
    std::string lines = StepLogLine(text);
    if (banner == Banner::Before) lines = StepLogBanner(Now()) + lines;
    if (banner == Banner::After) lines += StepLogBanner(Now());
    DWORD written = 0;
    ::WriteFile(file.get(), lines.data(), static_cast<DWORD>(lines.size()), &written, nullptr);
}

void SetStepLogOn(bool on) {
    state.on = on;
}

bool IsStepLogOn() {
    return state.on;
}

void Log(std::string_view text) {
    if (state.on) WriteLog(text);
}

}  // namespace printer
