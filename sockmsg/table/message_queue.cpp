/*
 * Holds received data in slots of global memory, joining pieces until a message is complete and
 * handing complete ones out oldest first. Adding, taking, dropping and clearing hold one flag for
 * the whole process, so queues of different connections also wait for one another. Data goes into
 * the first incomplete slot, and a removal moves the later slots down so that no gap is left.
 */
#include "sockmsg/table/message_queue.h"

#include <windows.h>

#include <atomic>

#include "sockmsg/base/global_buffer.h"
#include "sockmsg/base/log.h"
#include "sockmsg/protocol/telnet_records.h"

namespace sockmsg {
namespace {

constexpr DWORD kBusyPauseMs = 10;

struct Queues {
    std::atomic<bool> busy = false;
} state;

/// Keeps other threads away from the queues for as long as it lives.
struct Turn {
    // The exchange answers the earlier value, so false means that this thread now has the turn.
    // After a wait another thread may have been quicker, hence the loop. A thread that already has
    // a turn would wait here for ever.
    Turn() {
        while (state.busy.exchange(true)) WaitForQ();
    }
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    ~Turn() { state.busy = false; }
};

/// The slot that takes the next data: free or partial. `kQueueSlots` when there is none.
std::size_t OpenSlot(const MessageQueue& queue) {
    return std::ranges::find(queue.bFullMsg, 0u) - queue.bFullMsg.begin();
}

void RemoveSlot(MessageQueue& queue, std::size_t slot) {
    const common::GlobalMemory message(queue.daMsgList[slot]);
    const auto closeGap = [slot](auto& column) {
        std::shift_left(column.begin() + slot, column.end(), 1);
        // Shifting leaves the old last value in place; in a full queue that handle would then
        // stand in two slots.
        column.back() = {};
    };
    closeGap(queue.daMsgList);
    closeGap(queue.uaMsgSize);
    closeGap(queue.bFullMsg);
}

bool AppendToSlot(MessageQueue& queue, std::size_t slot, common::ConstBytes data) {
    // With 10 bytes held and 5 arriving, the block is sized to 15 and the copy starts at offset
    // 10. On failure the old handle and size still stand.
    const HGLOBAL block = ResizeBlock(queue.daMsgList[slot], queue.uaMsgSize[slot] + data.size());
    if (!block) {
        Log("      QAddMsg: Memory %s error", queue.daMsgList[slot] ? "reallocation" : "allocation");
        return false;
    }
    queue.daMsgList[slot] = block;
    const common::LockedMemory message(block);
    queue.uaMsgSize[slot] += common::CopyClipped(message.bytes().subspan(queue.uaMsgSize[slot]), data);
    return true;
}

void LogSlot(const MessageQueue& queue, std::size_t slot) {
    const common::LockedMemory message(queue.daMsgList[slot]);
    LogHexDump(common::Slice(message.bytes(), 0, queue.uaMsgSize[slot]));
}

void LogQueue(const MessageQueue& queue) {
    unsigned slot = 0;
    for (; slot < kQueueSlots && queue.daMsgList[slot]; ++slot) {
        Log("      QAddMsg: Msg %u, uaMsgSize=%u, bFullMsg=%u", slot, queue.uaMsgSize[slot],
            queue.bFullMsg[slot]);
        LogSlot(queue, slot);
    }
    Log("      QAddMsg: Msg queue count=%u", slot);
}

}  // namespace

void WaitForQ() {
    while (state.busy) ::Sleep(kBusyPauseMs);
}

QueueResult QAddMsg(MessageQueue& queue, common::ConstBytes data, bool full) {
    const Turn turn;
    const Trace trace("QAddMsg", LogLevel::Verbose);
    const std::size_t slot = OpenSlot(queue);
    if (slot == kQueueSlots) {
        Log("      QAddMsg, Queue full");
        return QueueResult::Full;
    }
    if (!data.empty() && !AppendToSlot(queue, slot, data)) return QueueResult::NoMemory;
    // Empty data found no partial message to complete. Marking this slot full would announce a
    // message that has no block.
    if (!queue.daMsgList[slot]) return QueueResult::Stored;

    queue.bFullMsg[slot] = full;
    if (IsLogged(LogLevel::Debug)) LogSlot(queue, slot);
    if (IsLogged(LogLevel::Verbose)) LogQueue(queue);
    return QueueResult::Stored;
}

std::optional<std::size_t> QGetNextMsg(CWI& entry, common::Bytes buffer) {
    const Turn turn;
    Trace trace("QGetNextMsg", LogLevel::Verbose);
    MessageQueue& queue = entry.MsgQ;
    if (QIsEmpty(queue)) {
        trace.setOutcome(", No messages in queue");
        return std::nullopt;
    }
    const auto copy = entry.mode == CommMode::Telnet ? CopyUnescaped : common::CopyClipped;
    // The temporary lock ends with this statement, before the slot is removed. For telnet the
    // count can be below the stored size, as 0xFF 0xFF comes out as one byte.
    const std::size_t count =
        copy(buffer, common::Slice(common::LockedMemory(queue.daMsgList[0]).bytes(), 0, queue.uaMsgSize[0]));
    LogHexDump(buffer.first(count));
    RemoveSlot(queue, 0);
    return count;
}

// Complete messages precede a partial one, so the first slot decides. It takes no turn, which lets
// `QGetNextMsg` call it during its own.
bool QIsEmpty(const MessageQueue& queue) {
    return !queue.bFullMsg[0];
}

void QDropPartialMsg(MessageQueue& queue) {
    const Turn turn;
    if (const std::size_t slot = OpenSlot(queue); slot < kQueueSlots) RemoveSlot(queue, slot);
}

void QClear(MessageQueue& queue) {
    const Turn turn;
    while (queue.daMsgList[0]) RemoveSlot(queue, 0);
}

}  // namespace sockmsg
