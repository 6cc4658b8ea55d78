// Starts the panel editor of pld.dll, which lies beside this program, with the program's arguments.
#include <windows.h>

#include <cstdlib>

#include "common/handles.h"

namespace {

using EditorEntry = int(int argc, char** argv);

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const common::Library library(::LoadLibraryA("pld.dll"));
    EditorEntry* const entry =
        library ? common::FindEntry<EditorEntry>(library.get(), "EditorMain") : nullptr;
    if (entry == nullptr) {
        ::MessageBoxA(nullptr, "pld.dll cannot be loaded", "Panel editor", MB_ICONHAND);
        return 1;
    }
    return entry(__argc, __argv);
}
