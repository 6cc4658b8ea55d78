// Numbers and texts in INI files.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace winutil {

/// At most `longest` characters of a key's text, or of `fallback` when there is no such key.
std::string ReadIniText(const char* section, const char* key, const char* fallback, const char* file,
                        std::size_t longest);

extern "C" {

/// These answer the length of the text that was read: at most 32 characters for a number, 255 for a text.
/// A number is read as far as its digits go, and one beyond 32 bits becomes the nearest that fits.
int WINAPI GetNumValue(const char* section, const char* key, const std::int32_t* fallback,
                       std::int32_t* number, const char* file);
int WINAPI GetStringValue(const char* section, const char* key, const char* fallback, char* text,
                          const char* file);

/// These answer nonzero when the value was written.
BOOL WINAPI SetNumValue(const char* section, const char* key, const std::int32_t* number, const char* file);
BOOL WINAPI SetStringValue(const char* section, const char* key, const char* text, const char* file);
}

}  // namespace winutil
