// Owners of the kernel's handles.
#pragma once

#include <windows.h>

#include "common/bytes.h"
#include "common/owner.h"

namespace common {

/// A file, event, thread, process or mapping.
using KernelHandle = Owner<HANDLE, Calls<::CloseHandle>>;
using FileSearch = Owner<HANDLE, Calls<::FindClose>>;
using RegistryKey = Owner<HKEY, Calls<::RegCloseKey>>;
using Library = Owner<HMODULE, Calls<::FreeLibrary>>;
using GlobalMemory = Owner<HGLOBAL, Calls<::GlobalFree>>;

/// The export `name` of `library` as a function of type `Function`, or null.
template <typename Function>
Function* FindEntry(HMODULE library, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(::GetProcAddress(library, name)));
}

/// Keeps movable global memory locked. Its bytes are empty when the lock failed.
class LockedMemory {
public:
    explicit LockedMemory(HGLOBAL memory) {
        if (auto* start = static_cast<std::uint8_t*>(::GlobalLock(memory))) {
            lock_ = Lock(memory);
            bytes_ = {start, ::GlobalSize(memory)};
        }
    }

    Bytes bytes() const { return bytes_; }

private:
    using Lock = Owner<HGLOBAL, Calls<::GlobalUnlock>>;

    Lock lock_;
    Bytes bytes_;
};

}  // namespace common
