#include "bench/support/measure.h"

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "common/owner.h"

namespace bench {
namespace {

constexpr double kFlatMemory = 1.02;

double ElapsedMs(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorMs() {
    constexpr double kTicksPerMs = 10'000;
    FILETIME created{}, ended{}, kernel{}, user{};
    ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
    return (std::bit_cast<std::uint64_t>(kernel) + std::bit_cast<std::uint64_t>(user)) / kTicksPerMs;
}

double KilobytesInUse() {
    PROCESS_MEMORY_COUNTERS counters{};
    ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
    return counters.WorkingSetSize / 1024.0;
}

double LiveHandles() {
    return common::LiveHandleCount();
}

void MeasureGrowth(std::string_view name, int rounds, const Work& round, double (*gauge)(),
                   std::string_view unit, double goal) {
    const int warmUp = std::max(rounds / 10, 1);
    for (int i = 0; i < warmUp; ++i) round();
    const double baseline = gauge();
    for (int i = warmUp; i < rounds; ++i) round();
    Report(name, gauge(), baseline, unit, goal);
}

}  // namespace

void CompareTimes(std::string_view name, double goal, const Work& measured, const Work& baseline,
                  int rounds) {
    double bestMeasured = std::numeric_limits<double>::max();
    double bestBaseline = bestMeasured;
    for (int i = 0; i < rounds; ++i) {
        bestMeasured = std::min(bestMeasured, ElapsedMs(measured));
        bestBaseline = std::min(bestBaseline, ElapsedMs(baseline));
    }
    Report(name, bestMeasured, bestBaseline, "ms", goal);
}

void MeasureProcessorShare(std::string_view name, double goal, const Work& work) {
    const double before = ProcessorMs();
    const double elapsed = ElapsedMs(work);
    Report(name, ProcessorMs() - before, elapsed, "ms", goal);
}

void MeasureMemoryGrowth(std::string_view name, int rounds, const Work& round) {
    MeasureGrowth(name, rounds, round, KilobytesInUse, "KB", kFlatMemory);
}

void MeasureHandleGrowth(std::string_view name, int rounds, const Work& round) {
    MeasureGrowth(name, rounds, round, LiveHandles, "", 1.0);
}

void Report(std::string_view name, double measured, double baseline, std::string_view unit, double goal) {
    const double ratio = measured == baseline ? 1.0 : measured / baseline;
    const std::string unitText(unit);
    std::printf("%-44s %11.1f %-2s %11.1f %-2s %8.3f %8.2f%s\n", std::string(name).c_str(), measured,
                unitText.c_str(), baseline, unitText.c_str(), ratio, goal, ratio > goal ? "  MISSED" : "");
    std::fflush(stdout);
}

}  // namespace bench
