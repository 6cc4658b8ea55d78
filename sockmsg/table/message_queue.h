// The queue of received messages in a connection entry.
#pragma once

#include <optional>

#include "common/bytes.h"
#include "sockmsg/table/entry.h"

namespace sockmsg {

enum class QueueResult { Stored, Full, NoMemory };

/// Returns when no thread is adding or taking a message.
void WaitForQ();

/// Appends `data` to the partial message, or begins a new one; `full` completes it. Empty data never
/// begins a message. Unless the answer is `Stored`, the queue is as it was.
[[nodiscard]] QueueResult QAddMsg(MessageQueue& queue, common::ConstBytes data, bool full);

/// Moves the oldest complete message into `buffer`, dropping what does not fit, and answers the count
/// delivered; nothing when there is none. A telnet connection's doubled 0xFF is delivered once.
[[nodiscard]] std::optional<std::size_t> QGetNextMsg(CWI& entry, common::Bytes buffer);

/// Whether no complete message is waiting.
bool QIsEmpty(const MessageQueue& queue);

void QDropPartialMsg(MessageQueue& queue);
void QClear(MessageQueue& queue);

}  // namespace sockmsg
