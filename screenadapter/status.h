// What a command answers, and the word that tells the program of a failure.
#pragma once

#include "screenadapter/parameter_list.h"

namespace screenadapter {

enum class Status : int {
    Done = 0,
    UnknownCommand = -1,
    MissingParameter = -2,
    FileNotOpened = -3,
    NoPanel = -4,
    InputFailed = -99,
};

/// Writes the status word over the command's three characters ("FUN", "PAR", "FIL", "PAN", or "SYS"),
/// logs it, and answers the status. `Done` changes nothing.
Status ReportStatus(const ParameterList& parameters, Status status);

}  // namespace screenadapter
