// The printer's options, read once per process: from its own options file when it runs with the
// stand-alone runtime, else from the options of the runtime built into it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace printer {

struct PrinterOptions {
    std::string bitmapDirectory;  ///< Ends in "\" when set.
    bool decimalComma = false;
    /// Texts are converted from the OEM character set before printing.
    bool oemTexts = false;
    bool stepLog = false;
    bool methodMode = false;
    /// The preview flags that the options ask for; 0 for none.
    std::uint8_t preview = 0;
};

/// At most this much of the options file is read, and only its first lines.
inline constexpr std::size_t kOptionsFileLimit = 999;
inline constexpr std::size_t kOptionsFileLines = 21;
inline constexpr std::size_t kLongestBitmapDirectory = 80;

/// Reads the text of an options file: each line that holds a key sets its option to the rest of the line
/// after the key and its separator.
PrinterOptions ParseOptionsFile(std::string_view text);

/// The preview flags that a configured number gives: none for 0, else the number and "configured".
std::uint8_t PreviewFlagsOf(int number);

/// Reads them the first time, then answers the same. `runtimeLetter` says which runtime is bound.
const PrinterOptions& ReadPrinterOptions(char runtimeLetter);

/// Those read so far; the defaults before.
const PrinterOptions& CurrentPrinterOptions();

}  // namespace printer
