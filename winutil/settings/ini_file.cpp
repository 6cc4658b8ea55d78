#include "winutil/settings/ini_file.h"

#include <cstdlib>

#include "winutil/base/arguments.h"

namespace winutil {

std::string ReadIniText(const char* section, const char* key, const char* fallback, const char* file,
                        std::size_t longest) {
    std::string text(longest + 1, '\0');
    text.resize(::GetPrivateProfileStringA(section, key, fallback, text.data(), text.size(), file));
    return text;
}

int WINAPI GetNumValue(const char* section, const char* key, const std::int32_t* fallback,
                       std::int32_t* number, const char* file) {
    constexpr std::size_t kLongestNumber = 32;
    const std::string text =
        ReadIniText(section, key, std::to_string(OrZero(fallback)).c_str(), file, kLongestNumber);
    // Unlike `atoi`, this has an answer for every text: a number too large becomes the largest.
    constexpr int kDecimal = 10;
    Put(number, std::strtol(text.c_str(), nullptr, kDecimal));
    return text.size();
}

int WINAPI GetStringValue(const char* section, const char* key, const char* fallback, char* text,
                          const char* file) {
    constexpr std::size_t kLongestText = 255;
    const std::string value = ReadIniText(section, key, fallback, file, kLongestText);
    PutText(text, value);
    return value.size();
}

BOOL WINAPI SetNumValue(const char* section, const char* key, const std::int32_t* number, const char* file) {
    return number != nullptr && SetStringValue(section, key, std::to_string(*number).c_str(), file);
}

BOOL WINAPI SetStringValue(const char* section, const char* key, const char* text, const char* file) {
    return ::WritePrivateProfileStringA(section, key, text, file);
}

}  // namespace winutil
