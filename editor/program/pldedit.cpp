// Starts the panel editor of pld.dll, which lies beside this program, with the program's arguments.
#include <windows.h>

#include <cstdlib>

#include "common/handles.h"

namespace {

using EditorEntry = int(int argc, char** argv);

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    HMODULE const library = ::LoadLibraryA("pld.dll");
    if (library == nullptr) {
        ::MessageBoxA(nullptr, "pld.dll cannot be loaded", "Panel editor", MB_ICONHAND);
        return 1;
    }
    EditorEntry* const entry = common::FindEntry<EditorEntry>(library, "EditorMain");
    const int result = entry != nullptr ? entry(__argc, __argv) : 1;
    ::FreeLibrary(library);
    return result;
}
