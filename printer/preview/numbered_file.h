// The files that the preview makes in the current folder: "STEM.000" to "STEM.999", the first number that
// no file has yet.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/handles.h"

namespace printer {

struct NumberedFile {
    common::KernelHandle handle;
    std::string name;
};

/// Creates the file of the first free number, with the access and attributes given; no file that exists
/// is touched. Nothing when every number is taken, or a file cannot be created for another reason.
std::optional<NumberedFile> CreateNumberedFile(std::string_view stem, DWORD access, DWORD attributes);

}  // namespace printer
