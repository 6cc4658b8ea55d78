#pragma once

#include <windows.h>

namespace sockmsg::test {

/// Sends a module's calls of a system function to a stand-in, for as long as this lives.
class ReplacedImport {
public:
    template <typename Function>
    ReplacedImport(HMODULE module, const char* name, Function* standIn)
        : slot_(findSlot(module, name)), original_(*slot_) {
        *slot_ = reinterpret_cast<ULONG_PTR>(standIn);
    }
    ReplacedImport(const ReplacedImport&) = delete;
    ~ReplacedImport() { *slot_ = original_; }

private:
    static ULONG_PTR* findSlot(HMODULE module, const char* name);

    ULONG_PTR* slot_;
    ULONG_PTR original_;
};

}  // namespace sockmsg::test
