// The step log "VMT.LOG": lines of exactly 78 bytes, and banners with the time.
#pragma once

#include <string>
#include <string_view>

namespace printer {

inline constexpr std::size_t kLogTextWidth = 76;

/// The text blank-padded or cut to 76 characters, then CR LF.
std::string StepLogLine(std::string_view text);

struct LocalTime {
    int year, month, day, weekday;  // Sunday is 0.
    int hour, minute, second;
};

/// The two lines of a banner: a blank one, then the day, date and time between stars.
std::string StepLogBanner(const LocalTime& time);

enum class Banner { None, Before, After };

/// Appends a line to the log in the current folder, whether or not the log is on. A file that cannot be
/// opened loses the line.
void WriteLog(std::string_view text, Banner banner = Banner::None);

void SetStepLogOn(bool on);
bool IsStepLogOn();

/// Writes the line when the log is on.
void Log(std::string_view text);

}  // namespace printer
