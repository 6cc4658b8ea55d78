// Measurements, each printed as one line of the table that tools/bench shows.
// A goal is the highest ratio of the measured figure to its baseline that is good enough.
#pragma once

#include <functional>
#include <string_view>

namespace bench {

using Work = std::function<void()>;

/// Times the two in turn, `rounds` times over, and compares their best times. Each should take
/// some tens of milliseconds at least.
void CompareTimes(std::string_view name, double goal, const Work& measured, const Work& baseline,
                  int rounds = 9);

/// Compares the processor time that this process uses during `work` with the time that passes.
void MeasureProcessorShare(std::string_view name, double goal, const Work& work);

/// Compares the memory in use after `rounds` calls of `round` with that after the first tenth.
void MeasureMemoryGrowth(std::string_view name, int rounds, const Work& round);

/// The same for live handles. They are counted per module, so the code must be linked in.
void MeasureHandleGrowth(std::string_view name, int rounds, const Work& round);

/// Prints a line for figures that were taken some other way.
void Report(std::string_view name, double measured, double baseline, std::string_view unit, double goal);

}  // namespace bench
