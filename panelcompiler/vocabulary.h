// The properties that several statements share.
#pragma once

#include "panelcompiler/statement.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/records/letters.h"

namespace panelcompiler {

/// Keys by name (Enter, F3, PageUp...) or by code. Nothing when the statement lacks the property.
std::optional<std::vector<runtime::KeyCode>> ReadKeys(Statement& statement, std::string_view name);
void ReadKey(Statement& statement, std::string_view name, runtime::KeyCode& target);

void ReadYesNo(Statement& statement, std::string_view name, runtime::YesNo& target);
void ReadJustify(Statement& statement, runtime::Justify& target);
void ReadCursorShape(Statement& statement, runtime::CursorShape& target);
void ReadBorder(Statement& statement, runtime::BorderType& target);

/// The items one after another, each filled up to `width`.
std::string PaddedItems(const Statement& statement, const Value& items, std::size_t width);
std::size_t LongestOf(const Value& items);

/// The width in tenths that shows a caption, whose '~' takes no room.
std::int16_t WidthOfCaption(std::string_view caption);

}  // namespace panelcompiler
