// The exported entries are the `extern "C"` functions of winutil/; exports.def gives them their names.
#include "winutil/base/library.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) winutil::KeepLibInstance(instance);
    return TRUE;
}
