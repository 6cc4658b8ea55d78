// Texts that are commands for the printer itself.
#pragma once

#include <windows.h>

#include <string>

namespace runtime::display {

/// At most 2,998 bytes, which with their count make 3,000. A backslash and two lower-case hexadecimal digits
/// stand for that byte; a backslash and any other character for that character.
std::string DecodePassThrough(std::string_view text);

/// Sends those bytes past the printer's driver.
void SendPrinterPassThrough(HDC context, std::string_view text);

}  // namespace runtime::display
