#include "winutil/system/low_level.h"

#include <array>
#include <cstdio>

#include "winutil/base/arguments.h"

namespace winutil {

void* WINAPI ZlAllocMem(DWORD byteCount) {
    return byteCount > 0 ? ::GlobalAlloc(GPTR, byteCount) : nullptr;
}

int WINAPI ZlFreeMem(void* block) {
    ::GlobalFree(block);
    return 0;
}

HMODULE WINAPI zlLoadLib(const char* file) {
    return ::LoadLibraryA(OrEmpty(file));
}

BOOL WINAPI zlFreeLib(HMODULE library) {
    return ::FreeLibrary(library);
}

int WINAPI zlCallProcAddress1(int (*function)(void*, void*), void* first, void* second) {
    return function != nullptr ? function(first, second) : 0;
}

int WINAPI zlIntToHex(DWORD number, char* text) {
    std::array<char, sizeof "0xffffffff"> digits{};
    const int length = std::snprintf(digits.data(), digits.size(), "0x%02lx", number);
    PutText(text, digits.data());
    return length;
}

}  // namespace winutil
