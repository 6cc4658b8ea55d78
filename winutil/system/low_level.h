// What COBOL cannot do by itself: blocks of memory, libraries, calls by address, hexadecimal.
#pragma once

#include <windows.h>

namespace winutil {

extern "C" {

/// A block filled with zeros; null for no bytes, and on failure.
void* WINAPI ZlAllocMem(DWORD byteCount);
int WINAPI ZlFreeMem(void* block);

HMODULE WINAPI zlLoadLib(const char* file);
BOOL WINAPI zlFreeLib(HMODULE library);

/// Calls a function whose caller clears the stack, and answers its answer.
int WINAPI zlCallProcAddress1(int (*function)(void*, void*), void* first, void* second);

/// Writes "0x" and from two to eight lower-case digits, and answers the length.
int WINAPI zlIntToHex(DWORD number, char* text);
}

}  // namespace winutil
