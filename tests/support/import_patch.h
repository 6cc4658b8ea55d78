#pragma once

#include <windows.h>

namespace support {

/// Diverts one module's calls of a system function while it lives. It is for what a test cannot
/// otherwise arrange: another version of Windows, a huge disk, a privileged port.
class ImportPatch {
public:
    template <typename Function>
    ImportPatch(HMODULE module, const char* function, Function* replacement)
        : slot_(findSlot(module, function)), original_(*slot_) {
        store(reinterpret_cast<ULONG_PTR>(replacement));
    }
    ImportPatch(const ImportPatch&) = delete;
    ~ImportPatch() { store(original_); }

private:
    static ULONG_PTR* findSlot(HMODULE module, const char* function);
    void store(ULONG_PTR address) const;

    ULONG_PTR* slot_;
    ULONG_PTR original_;
};

}  // namespace support
