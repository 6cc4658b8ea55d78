// The members that the editor names itself in the user's file: a stem and three digits, as "$menu001".
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "editor/entry/names.h"

namespace editor {

/// The name of the number, of the stem and three digits.
Name NumberedName(std::string_view stem, int number);

/// The first name after the number of `current` (its digits after the stem) that `taken` does not claim:
/// the numbers up to 999, then round from 1 again. Nothing when every one is taken.
std::optional<Name> FreeNumberedName(std::string_view stem, const Name& current,
                                     const std::function<bool(const Name&)>& taken);

/// The same in the user's panel file, which is current.
std::optional<Name> FreeMemberName(std::string_view stem, const Name& current);

}  // namespace editor
