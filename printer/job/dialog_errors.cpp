/*
 * Looks an error code up in a table, loads the matching string resource from this library and
 * shows it in a message box. Codes outside the table show nothing.
 */
#include "printer/job/dialog_errors.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace printer {
namespace {

struct DialogError {
    std::uint32_t code;
    int resource;
};

// The texts are the library's string resources of these numbers.
constexpr DialogError kDialogErrors[]{
    {0xFFFF, 1},  {1, 2},       {2, 3},       {3, 4},       {4, 5},       {5, 6},       {6, 7},
    {7, 8},       {8, 9},       {9, 10},      {10, 11},     {11, 12},     {0x1001, 13}, {0x1002, 14},
    {0x1003, 15}, {0x1004, 16}, {0x1005, 17}, {0x1006, 18}, {0x1007, 19}, {0x1008, 20}, {0x1009, 21},
    {0x100A, 22}, {0x100B, 23}, {0x2001, 24}, {0x3001, 25}, {0x3002, 26}, {0x3003, 27},
};

constexpr int kLongestText = 256;

/// This library's, which holds the texts.
HMODULE OwnModule() {
    // Found by the address of a function in it, since a null module would mean the program's own
    // file. The reference count is unchanged, so nothing has to be freed.
    HMODULE module = nullptr;
    ::GetModuleHandleExA(
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
        reinterpret_cast<const char*>(&ShowDialogError), &module);
    return module;
}

}  // namespace

void ShowDialogError(std::uint32_t code) {
    const auto found = std::ranges::find(kDialogErrors, code, &DialogError::code);
    if (code == 0 || found == std::end(kDialogErrors)) return;
    std::array<char, kLongestText + 1> text{};
    if (::LoadStringA(OwnModule(), found->resource, text.data(), kLongestText) <= 0) {
        // Reached when the string resource is missing. The number is decimal: 0x1001 gives "Dialog
        // error code 4097".
        const std::string fallback = "Dialog error code " + std::to_string(code);
        std::copy_n(fallback.c_str(), fallback.size() + 1, text.data());
    }
    ::MessageBoxA(nullptr, text.data(), "Vmt.dll", MB_OK);
}

}  // namespace printer
