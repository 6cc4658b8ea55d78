// A field's range as the editor stores it, from the range picker and from the values dialog alike: the
// two bounds one after the other, each in the field's stored form. A bound left blank is no bound on its
// side, and a range of two blank bounds is no range at all.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace editor {

/// Whether a stored bound is none, as the runtime reads it: blank, or beginning with a zero byte.
bool IsOpenBound(std::string_view stored);

/// The range from its bounds in stored form (nothing for a bound left blank), each made `length` bytes
/// long: an open bound is as many zero bytes. Empty when both are open.
std::string StoredRange(const std::optional<std::string>& low, const std::optional<std::string>& high,
                        std::size_t length);

}  // namespace editor
