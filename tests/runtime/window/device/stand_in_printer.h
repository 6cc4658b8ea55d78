// Plays the form printer's part of the seam, and writes down what it is asked.
#pragma once

#include <string>
#include <vector>

namespace support {

/// One line for each call since this was last asked.
std::vector<std::string> TakePrinterCalls();

}  // namespace support
