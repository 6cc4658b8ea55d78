#include "screenadapter/levels.h"

#include <algorithm>
#include <array>
#include <vector>

#include "screenadapter/debug_log.h"
#include "screenadapter/runtime_requests.h"

namespace screenadapter {
namespace {

constexpr std::size_t kMostRecorded = 5;

struct LevelTable {
    int count = 0;
    /// Of levels 1 to `count`, at their numbers.
    std::array<LevelState, kMostLevels + 1> states{};
    /// The first level came without "sav".
    bool firstWithoutSave = false;
    int levelIgnoringRestore = 0;
    /// The newest first.
    std::vector<int> recorded;
} table;

LevelState& Top() {
    return table.states[static_cast<std::size_t>(table.count)];
}

/// A level that was only reserved never had a window, so closing one would close a lower level's.
void DropTop() {
    const bool hasWindow = Top() != LevelState::Reserved;
    Top() = LevelState::Plain;
    --table.count;
    if (hasWindow) std::ignore = Request(FunctionCode::CloseWindow);
}

}  // namespace

int LevelCount() {
    return table.count;
}

LevelState TopLevelState() {
    return table.count > 0 ? Top() : LevelState::Plain;
}

bool IsTopLevelReserved() {
    return TopLevelState() == LevelState::Reserved;
}

bool HasLevelForWindow() {
    return IsTopLevelReserved() || table.count < kMostLevels;
}

void TakeLevelForWindow() {
    if (IsTopLevelReserved()) {
        Top() = LevelState::InUse;
    } else if (table.count < kMostLevels) {
        ++table.count;
        Top() = LevelState::Plain;
    }
}

void ReserveFirstLevel() {
    table.count = 1;
    Top() = LevelState::Reserved;
    table.firstWithoutSave = true;
}

bool ReserveLevel() {
    if (table.count >= kMostLevels) {
        LogLine("ignoring sav");
        return false;
    }
    ++table.count;
    Top() = LevelState::Reserved;
    return true;
}

void RestoreLevel() {
    const bool marked = table.count > 0 && table.count == table.levelIgnoringRestore;
    if (table.count == 0 || marked || (table.count == 1 && table.firstWithoutSave)) {
        LogLine("ignoring res");
        if (marked) table.levelIgnoringRestore = 0;
        return;
    }
    DropTop();
}

void CloseTopLevel() {
    if (table.count > 0) DropTop();
}

void IgnoreOneRestoreOnTop() {
    if (!table.recorded.empty() && table.recorded.front() == table.count) {
        table.recorded.erase(table.recorded.begin());
    } else {
        table.levelIgnoringRestore = table.count;
    }
}

void RecordLevel() {
    table.recorded.insert(table.recorded.begin(), table.count);
    if (table.recorded.size() > kMostRecorded) table.recorded.pop_back();
}

void CloseHiddenLevel() {
    LogLine("closing hidden");
    CloseTopLevel();
}

void CloseAllLevels() {
    while (table.count > 0) DropTop();
    table = {};
}

}  // namespace screenadapter
