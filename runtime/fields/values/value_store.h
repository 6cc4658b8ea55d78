// What the runtime itself keeps for a field: a value, a colour and a selection for each occurrence.
// The entries lie at the end of the panel's run-time data, so making or lengthening one moves objects.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/records/field.h"

namespace runtime {

/// In ANSI, and otherwise in the program's form. Nothing when none is kept.
std::optional<std::string> FindValueEntry(Field field);

/// Keeps a value of any length in place of the one before. The text must not lie in a pool.
void SetValueEntry(Field field, std::string_view value);

/// 0 for none.
ColorNumber KeptColorOf(Field field);
void KeepColor(Field field, ColorNumber color);

/// The number of a list box's selected item, 1 for any other field that is selected, or 0.
int GetFieldSelection(Field field);

/// Sets that, and leaves the caller's areas alone.
void KeepSelection(Field field, int item);

/// Where the panel has no room for an entry, the above change nothing. This answers whether that has
/// happened since it was last asked, so that the call under way can report it.
[[nodiscard]] bool TakeLostValueMark();

}  // namespace runtime
