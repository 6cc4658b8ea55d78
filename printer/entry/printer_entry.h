// The printer's entry: its own function codes, or, in redirect mode, the built-in runtime's.
#pragma once

#include <cstdint>

namespace printer {

enum class PrinterCode : std::int16_t {
    OpenPrinter = 0,
    PrintPage = 1,
    EndJob = 2,
    About = 3,
    Initialise = 4,
    EnterRedirectMode = 5,
    OpenPrinterExtended = 6,
};

/// The code that leaves redirect mode.
inline constexpr std::int16_t kLeaveRedirectMode = 87;

/// For the printer's codes, the result is also stored in the block's first word. An unknown code shows
/// "Function code error" and answers 0, leaving the block alone.
int CallPrinter(const std::int16_t* code, void* block);

}  // namespace printer
