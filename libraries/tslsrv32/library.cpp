#include "libraries/tslsrv32/entry_forms.h"
#include "remotecall/config/settings.h"
#include "remotecall/files/download_window.h"
#include "remotecall/reports/errors.h"

extern "C" {

/// Without its configuration the library refuses to load.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) {
        remotecall::RegisterDownloadWindowClass(instance);
        return remotecall::InitConfiguration();
    }
    if (reason == DLL_PROCESS_DETACH) remotecall::FreeTaskData();
    return TRUE;
}

int ShowError(const char* text) {
    remotecall::ShowError(entries::TextAt(text));
    return 0;
}

// Programs may be linked against the next three. They do no work: direct mode runs through TSLCLNT.DLL.

int WINAPI DdeCallback(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD, DWORD) {
    return 0;
}

int WINAPI ServerDirectSend(DWORD, const void*, DWORD) {
    return remotecall::Fail("Cannot lock conversation data for access in ServerDirectSend");
}

int WINAPI ServerDirectGet(DWORD, void*, DWORD) {
    return remotecall::Fail("Cannot lock conversation data for access in ServerDirectGet");
}

}  // extern "C"
