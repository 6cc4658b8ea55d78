// The conventions of the calling program: its decimal separator, its signs and its character set.
#pragma once

#include <cstdint>
#include <optional>

#include "runtime/core/base/overpunch.h"

namespace runtime {

struct NationalOptions {
    bool decimalComma = false;
    /// Typing the decimal point does not move the cursor to one that is already there.
    bool pointDoesNotJump = false;
    /// A wrong character in a number only beeps, and right-justified numbers are edited in place.
    bool beepNumericError = false;
    /// "?IBM" is set: the program's texts are in the OEM character set.
    bool programUsesOem = false;
    /// Signed numbers carry a trailing '+' or '-' in place of an overpunched digit.
    bool separateSign = false;
    /// Two-digit years are placed in a century by this.
    std::optional<int> centuryPivot;
    bool imageScaling = false;
    bool windowShowDeferred = false;
    bool greyedImagePlain = false;
    bool greyedImageKeyAllowed = false;
    /// The euro sign in the OEM set, or 0.
    std::uint8_t euroCode = 0;
};

/// Reads the options, once in the life of the process. Opening a window does this.
void LoadNationalOptions();

/// All off until they are loaded.
const NationalOptions& National();

/// As option "?EBC" says when this is first asked.
SignForm ProgramSignForm();

}  // namespace runtime
