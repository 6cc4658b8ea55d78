#pragma once

#include <windows.h>

#include <cstdint>

namespace winutil {

/// Any other number shows the print dialog.
enum class PrintMode : std::int32_t { DefaultPrinter = 0, PrintDialog = 1, SetUpDialog = 2 };

enum class PrintResult : std::int32_t {
    Printed = 0,
    Unreadable = 1,
    NoPrinter = 2,  ///< Also when the user cancelled.
    CannotOpen = 3,
    CannotStartPage = 4,
    CannotEndPage = 5,
    CannotEndDocument = 6,
};

/// Prints a text file in the printer's own font. A tab width of 0 means 8.
extern "C" PrintResult WINAPI WinPrintTextFile(const char* path, PrintMode mode, int tabWidth);

}  // namespace winutil
