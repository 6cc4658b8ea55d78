// A repeat group whose rows are the lines of one text, which lies in the program's value area.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/records/field.h"

namespace runtime {

/// Whether the field is such a row just now. Without the program's area it is an ordinary member.
bool WrapsWords(Field field);

bool HasPreviousRow(Field field);
bool HasNextRow(Field field);

/// `FormatForDisplay` and `StoreInputValue` for such a row. Its paragraph mark is the same byte in both
/// character sets.
std::string RowText(Field field);
void StoreRowText(Field field, std::string_view text);

/// These store `text` as the field's row, do what `WrappedText` says, show the group again, and leave in
/// `text` what the row holds then. One that fails has moved no text.
[[nodiscard]] std::optional<int> WrapFieldLines(Field field, std::string& text);
void PullBackWords(Field field, std::string& text);
[[nodiscard]] bool BreakParagraph(Field field, std::string& text, int position);

}  // namespace runtime
