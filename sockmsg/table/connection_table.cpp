/*
 * Keeps the process's connection entries as one packed array in a growing global buffer, and finds
 * them by task or by socket. The span over the array is built anew from the buffer whenever it is
 * needed, because growing can move the memory. Lookups and deletes share the same matchers, and
 * removing an entry also clears its message queue.
 */
#include "sockmsg/table/connection_table.h"

#include <windows.h>

#include "sockmsg/base/global_buffer.h"
#include "sockmsg/base/log.h"
#include "sockmsg/table/message_queue.h"

namespace sockmsg {
namespace {

struct ConnectionTable {
    GlobalBuffer entries;
} state;

std::span<CWI> Entries() {
    const common::Bytes bytes = state.entries.bytes();
    return {reinterpret_cast<CWI*>(bytes.data()), bytes.size() / sizeof(CWI)};
}

auto OfTask(TaskKey task) {
    return [task](const CWI& entry) { return entry.hTask == task; };
}

auto OfSocket(std::uint32_t socket) {
    return [socket](const CWI& entry) { return entry.sSocket == socket && entry.hTask == CurrentTask(); };
}

CWI* Add(const CWI& entry) {
    const std::optional<common::Bytes> room = state.entries.grow(sizeof entry);
    if (!room) return nullptr;
    common::Store(*room, 0, entry);
    // The new entry is the last one, reached through a new span since growing may have moved the
    // block.
    return &Entries().back();
}

CWI* Find(auto matches) {
    const std::span<CWI> entries = Entries();
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? nullptr : &*found;
}

// Closes the gaps in one pass. With A, B and C of which B matches, A is copied onto itself, B's
// queue is cleared, C moves to index 1 and the last 1144 bytes are dropped. The count tested is
// the one from before the pass, so the survivor of two entries stays.
void Delete(auto matches) {
    const std::span<CWI> entries = Entries();
    std::size_t kept = 0;
    for (CWI& entry : entries) {
        // Programs with a single connection rely on getting rid of it with any key.
        if (entries.size() == 1 || matches(entry)) {
            // Must come before another entry is written over this one, or the handles of its
            // messages would be lost.
            QClear(entry.MsgQ);
        } else {
            entries[kept++] = entry;
        }
    }
    state.entries.dropBack(entries.subspan(kept).size_bytes());
    if (kept == 0) state.entries = {};
}

}  // namespace

TaskKey CurrentTask() {
    // This is a constant pseudo handle, not one that identifies the calling thread.
    return reinterpret_cast<TaskKey>(::GetCurrentThread());
}

CWI* AddCWIEntryByTask(TaskKey task) {
    const Trace trace("AddCWIEntryByTask", LogLevel::Verbose);
    return Add({.hTask = task});
}

CWI* AddCWIEntryBySocket(std::uint32_t socket) {
    const Trace trace("AddCWIEntryBySocket", LogLevel::Verbose);
    return Add({.hTask = CurrentTask(), .sSocket = socket});
}

CWI* LockCWIEntryByTask(TaskKey task) {
    Trace trace("LockCWIEntryByTask", LogLevel::Verbose);
    CWI* entry = Find(OfTask(task));
    if (!entry) trace.setOutcome(", returning NULL");
    return entry;
}

CWI* LockCWIEntryBySocket(std::uint32_t socket) {
    Trace trace("LockCWIEntryBySocket", LogLevel::Verbose);
    CWI* entry = Find(OfSocket(socket));
    if (!entry) trace.setOutcome(": No match found");
    return entry;
}

void ReleaseCWIEntry() {
    const Trace trace("ReleaseCWIEntry", LogLevel::Verbose);
    LogVerbose("      ReleaseCWIEntry: ghCWI=%u", reinterpret_cast<unsigned>(state.entries.handle()));
}

void DeleteCWIEntryByTask(TaskKey task) {
    const Trace trace("DeleteCWIEntryByTask", LogLevel::Verbose);
    Delete(OfTask(task));
}

void DeleteCWIEntryBySocket(std::uint32_t socket) {
    const Trace trace("DeleteCWIEntryBySocket", LogLevel::Verbose);
    Delete(OfSocket(socket));
}

std::size_t GetCWICount() {
    return Entries().size();
}

}  // namespace sockmsg
