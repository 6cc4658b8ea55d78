// The library's one export is the tree control's entry; exports.def gives it its name.
#include "treecontrol/control_entry.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) treecontrol::KeepLibraryInstance(instance);
    return TRUE;
}

extern "C" std::int32_t __cdecl pldvbx(std::uint32_t first, std::int32_t operation, std::int32_t x,
                                       std::int32_t y, std::int32_t width, std::int32_t height, const void* a,
                                       const void* b, void* c) {
    return treecontrol::ControlEntry(first, operation, x, y, width, height, a, b, c);
}
