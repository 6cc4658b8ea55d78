#include "remotecall/reports/logs.h"

#include <array>
#include <optional>
#include <string>

#include "remotecall/base/disk.h"
#include "remotecall/config/settings.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

struct StepWording {
    Side side;
    std::string_view beforeProgram;
    bool namesProgram;
    std::string_view beforeCount;
    std::string_view percentageKind;
};

/// In the order of `CallStep`.
constexpr std::array<StepWording, 4> kSteps{{
    {Side::Client, "Calling ", true, " with ", "sending"},
    {Side::Client, "    ", true, " returned ", "return"},
    {Side::Server, "", true, " was called with ", "receive"},
    {Side::Server, "    ", false, "returned ", "return"},
}};

struct RunningTotals {
    std::uint64_t size;
    std::uint64_t moved;
    int calls;
};

struct Logs {
    /// Nothing before the first record; an empty handle when the file could not be created.
    std::optional<common::KernelHandle> clientFile, serverFile;
    std::array<RunningTotals, kSteps.size()> totals;
} state;

void WriteCommLog(Side side, std::string_view verb, common::ConstBytes bytes) {
    const std::string& path = GetSettings().of(side).commLog;
    if (path.empty()) return;

    const std::string logName = std::string(ForSide(side, "client", "server")) + " communications log file";
    auto& file = side == Side::Client ? state.clientFile : state.serverFile;
    if (!file) {
        file = CreateEmptyFile(path);
        if (!*file) return ShowError("Could not create " + logName);
    }
    const std::string header = std::string(verb) + " " + std::to_string(bytes.size()) + " bytes\n";
    if (!WriteAll(*file, common::AsBytes(header)) || !WriteAll(*file, bytes) ||
        !WriteAll(*file, common::AsBytes("\n"))) {
        ShowError("Could not write to " + logName);
    }
}

std::string DetailLine(const StepWording& wording, const CallStatistics& call) {
    std::string line(wording.beforeProgram);
    if (wording.namesProgram) line += call.program;
    return line.append(wording.beforeCount) + std::to_string(call.argumentCount) + " arguments, " +
           std::to_string(call.totalSize) + " bytes compressed to " + std::to_string(call.bytesMoved) +
           " bytes";
}

std::string PercentageLine(const StepWording& wording, const RunningTotals& totals) {
    const std::uint64_t saved = totals.moved < totals.size ? 100 - totals.moved * 100 / totals.size : 0;
    return "Current " + std::string(wording.percentageKind) + " compression percentage is " +
           std::to_string(saved);
}

}  // namespace

void LogSent(Side side, common::ConstBytes bytes) {
    WriteCommLog(side, "Sending", bytes);
}

void LogReceived(Side side, common::ConstBytes bytes) {
    WriteCommLog(side, "Received", bytes);
}

void LogCall(CallStep step, const CallStatistics& call) {
    const auto index = static_cast<std::size_t>(step);
    const StepWording& wording = kSteps[index];
    const SideSettings& settings = GetSettings().of(wording.side);
    if (settings.dataLog.empty()) return;

    if (settings.logDetail) AppendLine(settings.dataLog, DetailLine(wording, call));
    if (!settings.logTotal || settings.logTotalInterval <= 0) return;

    RunningTotals& totals = state.totals[index];
    totals.size += call.totalSize;
    totals.moved += call.bytesMoved;
    if (++totals.calls < settings.logTotalInterval) return;
    AppendLine(settings.dataLog, PercentageLine(wording, std::exchange(totals, {})));
}

}  // namespace remotecall
