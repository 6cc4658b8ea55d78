// The preview window's menu, and what its items ask for.
#pragma once

#include <cstdint>

namespace printer {

enum class PreviewCommand : std::int16_t {
    GetAllPages = 21,
    ExitPreview = 22,
    CancelPrint = 23,
    Find = 61,
    NextPage = 41,
    PreviousPage = 42,
    FirstPage = 43,
    LastPage = 44,
};

/// Gives the current window the menu "$$VMTMEN". Answers the return word.
int SetPreviewMenu();

}  // namespace printer
