// Where input begins, at the start of a conversation and after each field.
#pragma once

#include "runtime/core/converse/converse_block.h"
#include "runtime/core/records/groups.h"

namespace runtime {

/// Only the first pass of a conversation heeds the record's cursor mode, occurrence and positioning.
enum class Pass { First, Later };

/// Makes the field that the bound record names current, or else the next in the tab order that can take
/// the focus, and puts the cursor on it. Nothing when the bare window is to take the input.
Field PrepareConverseInput(Pass pass);

}  // namespace runtime
