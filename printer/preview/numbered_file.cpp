/*
 * Finds a free name by trying to create each in turn; CREATE_NEW tests and creates in one step, so
 * no other process can slip in between.
 */
#include "printer/preview/numbered_file.h"

#include <cstdio>

namespace printer {

std::optional<NumberedFile> CreateNumberedFile(std::string_view stem, DWORD access, DWORD attributes) {
    constexpr int kNumbers = 1000;
    for (int number = 0; number < kNumbers; ++number) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, ".%03d", number);
        std::string name = std::string(stem) + suffix;
        const HANDLE file = ::CreateFileA(name.c_str(), access, 0, nullptr, CREATE_NEW, attributes, nullptr);
        if (file != INVALID_HANDLE_VALUE) return NumberedFile{common::KernelHandle(file), std::move(name)};
        // Only a taken name is worth another number; other errors end the search at once.
        if (::GetLastError() != ERROR_FILE_EXISTS && ::GetLastError() != ERROR_ALREADY_EXISTS)
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace printer
