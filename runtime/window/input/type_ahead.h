// Keys that wait their turn. Without option "?KBF", or a list from the program, only the latest key counts.
#pragma once

namespace runtime::display {

/// Moves the pending key into the buffer, if there is one. A full buffer loses it.
void PushTypeAheadKey();

/// Makes the oldest key of the buffer pending, unless another is.
void PopTypeAheadKey();

}  // namespace runtime::display
