// The library's own entry, and the calls of its log.

#include <windows.h>

#include "sockmsg/base/log.h"

namespace {

struct LibraryState {
    HINSTANCE module = nullptr;
} state;

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        state.module = module;
        sockmsg::ReadDebugOptions();
    }
    return TRUE;
}

HINSTANCE __stdcall GetLibInstance() {
    return state.module;
}

BOOL __stdcall OpenLog(const char* fileName) {
    if (fileName) sockmsg::OpenLog(fileName);
    return TRUE;
}

BOOL __stdcall WriteLog(const char* text) {
    return sockmsg::WriteLog(text ? text : "");
}

/// Has nothing to clean up: the log file is closed after every line, even after one that failed.
BOOL __stdcall WEP(int) {
    return TRUE;
}

}  // extern "C"
