// The calls of the connection table.

#include "sockmsg/table/connection_table.h"
#include "sockmsg/table/message_queue.h"

using sockmsg::CWI;
using sockmsg::TaskKey;

extern "C" {

// The table's calls take the socket as a 32-bit number, not as the SOCKET that the socket calls
// return. The entry is handed out by address.
CWI* __stdcall AddCWIEntryBySocket(std::uint32_t socket) {
    return sockmsg::AddCWIEntryBySocket(socket);
}

CWI* __stdcall AddCWIEntryByTask(TaskKey task) {
    return sockmsg::AddCWIEntryByTask(task);
}

CWI* __stdcall LockCWIEntryByTask(TaskKey task) {
    return sockmsg::LockCWIEntryByTask(task);
}

CWI* __stdcall LockCWIEntryBySocket(std::uint32_t socket) {
    return sockmsg::LockCWIEntryBySocket(socket);
}

// Takes neither a task nor a socket, so the caller cannot say which entry is meant, whichever of
// the two lock calls returned it.
void __stdcall ReleaseCWIEntry() {
    sockmsg::ReleaseCWIEntry();
}

void __stdcall DeleteCWIEntryByTask(TaskKey task) {
    sockmsg::DeleteCWIEntryByTask(task);
}

void __stdcall DeleteCWIEntryBySocket(std::uint32_t socket) {
    sockmsg::DeleteCWIEntryBySocket(socket);
}

int __stdcall GetCWICount() {
    return sockmsg::GetCWICount();
}

void __stdcall WaitForQ() {
    sockmsg::WaitForQ();
}

}  // extern "C"
