/*
 * Finds the slot in a loaded module's import table that holds a function's address, and overwrites
 * it. The constructor looks the slot up and keeps its old value before the first store; the
 * destructor stores that value back.
 */
#include "tests/support/import_patch.h"

#include <string>

#include "tests/support/require.h"

namespace support {
namespace {

template <typename T>
T* At(HMODULE module, DWORD offset) {
    return reinterpret_cast<T*>(reinterpret_cast<char*>(module) + offset);
}

}  // namespace

ULONG_PTR* ImportPatch::findSlot(HMODULE module, const char* function) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
    for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name != 0; ++library) {
        // Both arrays run in parallel: the names stay readable here, while the loader has filled
        // these slots with addresses.
        auto* slot = At<ULONG_PTR>(module, library->FirstThunk);
        for (auto* name = At<DWORD>(module, library->OriginalFirstThunk); *name != 0; ++name, ++slot) {
            // An ordinal import has no name to compare; the loop still advances both pointers, so
            // they stay in step.
            if (IMAGE_SNAP_BY_ORDINAL(*name)) continue;
            const auto* const byName = At<IMAGE_IMPORT_BY_NAME>(module, *name);
            if (std::string_view(reinterpret_cast<const char*>(byName->Name)) == function) return slot;
        }
    }
    Require(false, std::string("find the import ") + function);
    return nullptr;
}

void ImportPatch::store(ULONG_PTR address) const {
    DWORD protection = 0;
    // The slot's page may be read-only, and writing would then fault.
    Require(::VirtualProtect(slot_, sizeof *slot_, PAGE_READWRITE, &protection), "unprotect an import");
    *slot_ = address;
    ::VirtualProtect(slot_, sizeof *slot_, protection, &protection);
}

}  // namespace support
