// The socket library's log, switched off: on the host there is no file to write it to.
#include "sockmsg/base/log.h"

namespace sockmsg {

void ReadDebugOptions() {}

bool IsLogged(LogLevel) {
    return false;
}

void OpenLog(std::string_view) {}

bool WriteLog(std::string_view) {
    return true;
}

void Log(const char*, ...) {}
void LogVerbose(const char*, ...) {}
void LogToken(std::uint8_t, const char*) {}
void LogHexDump(common::ConstBytes, bool) {}

Trace::Trace(const char* operation, LogLevel) : operation_(operation), logged_(false) {}
Trace::~Trace() {
    if (logged_) WriteLog(operation_);
}

}  // namespace sockmsg
