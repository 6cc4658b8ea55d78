// The process's table of connection entries. An add or a delete invalidates every entry's address.
#pragma once

#include "sockmsg/table/entry.h"

namespace sockmsg {

/// The same in every thread, so a process has one task and, in effect, one host connection.
TaskKey CurrentTask();

/// These append an entry and answer it; null when memory fails.
CWI* AddCWIEntryByTask(TaskKey task);
CWI* AddCWIEntryBySocket(std::uint32_t socket);

/// These answer the first entry that matches, or null. A socket matches in the current task only.
CWI* LockCWIEntryByTask(TaskKey task);
CWI* LockCWIEntryBySocket(std::uint32_t socket);

/// Only leaves a trace in the log, since a lock holds nothing that must be given back.
void ReleaseCWIEntry();

/// These remove every entry that matches, with its queued messages. The only entry of a table is
/// removed whether it matches or not. No socket is closed.
void DeleteCWIEntryByTask(TaskKey task);
void DeleteCWIEntryBySocket(std::uint32_t socket);

std::size_t GetCWICount();

}  // namespace sockmsg
