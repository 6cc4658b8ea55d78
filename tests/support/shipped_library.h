#pragma once

#include <string>

#include "common/handles.h"
#include "tests/support/files.h"
#include "tests/support/require.h"

namespace support {

/// A DLL of build/dist/, reached only through its exports, as a user's program reaches it.
class ShippedLibrary {
public:
    /// A name with a folder, as in "./copy.dll" or a `BuildPath`, is taken as it stands.
    explicit ShippedLibrary(const std::string& fileName)
        : library_(::LoadLibraryA(
              (fileName.find_first_of("/\\") == fileName.npos ? BuildPath("dist/" + fileName) : fileName)
                  .c_str())) {
        Require(static_cast<bool>(library_), "load " + fileName);
    }

    HMODULE module() const { return library_.get(); }

    bool exports(const char* name) const { return ::GetProcAddress(library_.get(), name) != nullptr; }

    /// The export `name`, which must exist: `entry<int __stdcall(char*)>("_Name@4")`.
    template <typename Function>
    Function* entry(const char* name) const {
        Require(exports(name), std::string("find the export ") + name);
        return common::FindEntry<Function>(library_.get(), name);
    }

private:
    common::Library library_;
};

}  // namespace support
