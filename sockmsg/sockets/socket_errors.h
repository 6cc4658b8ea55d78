#pragma once

namespace sockmsg {

/// The words for a Windows Sockets error code; "Unknown" when there are none.
const char* SockerrToString(int code);

/// Logs that the system's `call` has just failed within `operation`, with the error and its words.
void LogSocketError(const char* operation, const char* call);

}  // namespace sockmsg
