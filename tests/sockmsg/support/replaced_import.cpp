#include "tests/sockmsg/support/replaced_import.h"

#include "tests/support/require.h"

namespace sockmsg::test {
namespace {

template <typename T>
T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

ULONG_PTR* SearchImports(HMODULE module, const std::string& name) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
        auto* slot = At<ULONG_PTR>(module, library->FirstThunk);
        for (auto* import = At<DWORD>(module, library->OriginalFirstThunk); *import; ++import, ++slot) {
            if (name == At<char>(module, *import + offsetof(IMAGE_IMPORT_BY_NAME, Name))) return slot;
        }
    }
    return nullptr;
}

}  // namespace

ULONG_PTR* ReplacedImport::findSlot(HMODULE module, const char* name) {
    ULONG_PTR* slot = SearchImports(module, name);
    DWORD protection = 0;
    support::Require(slot && ::VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &protection),
                     std::string("replace the import ") + name);
    return slot;
}

}  // namespace sockmsg::test
