// Plays the library that gives controls a 3-D look before Windows 4. It only notes what it is asked.
#include <windows.h>

namespace {
HINSTANCE registered = nullptr;
}

extern "C" {

BOOL WINAPI Ctl3dRegister(HINSTANCE module) {
    registered = module;
    return TRUE;
}

BOOL WINAPI Ctl3dSubclassCtl(HWND control) {
    return ::SetPropA(control, "Subclassed3D", control);
}

BOOL WINAPI Ctl3dUnregister(HINSTANCE module) {
    if (module == registered) registered = nullptr;
    return TRUE;
}

HINSTANCE RegisteredModule() {
    return registered;
}
}
