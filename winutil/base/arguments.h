// Callers' arguments. A COBOL program may leave any of them out, which arrives as a null address.
#pragma once

#include <string_view>
#include <type_traits>

namespace winutil {

/// A caller's text; the empty text for null.
inline const char* OrEmpty(const char* text) {
    return text != nullptr ? text : "";
}

/// The value of a caller's item; zero for null.
template <typename T>
T OrZero(const T* item) {
    return item != nullptr ? *item : T{};
}

/// Stores into a caller's item, if there is one.
template <typename T>
void Put(T* item, const std::type_identity_t<T>& value) {
    if (item != nullptr) *item = value;
}

/// Stores a text and its terminating zero into a caller's item, if there is one. The item's size is
/// not passed, so each entry states the longest text it gives, and keeps to that.
inline void PutText(char* item, std::string_view text) {
    if (item != nullptr) item[text.copy(item, text.size())] = '\0';
}

}  // namespace winutil
