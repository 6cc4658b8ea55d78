#include "screenadapter/debug_log.h"

#include <string>
#include <tuple>

#include "runtime/core/base/file_layer.h"
#include "screenadapter/adapter_options.h"

namespace screenadapter {
namespace {

constexpr const char* kLogName = "qsa.dbg";

}  // namespace

void Log(std::string_view piece) {
    if (!IsOn(Switch::DebugLog)) return;
    // Opened and closed for every piece, so that the log is whole whenever the program stops.
    runtime::File file = runtime::FileOpen(kLogName, {.writable = true});
    if (!file) file = runtime::FileCreate(kLogName);
    if (!file || !runtime::FileSeek(file, 0, runtime::SeekFrom::End)) return;
    std::ignore = runtime::FileWrite(file, common::AsBytes(piece));
}

void LogLine(std::string_view piece) {
    Log(std::string(piece) + "\r\n");
}

}  // namespace screenadapter
