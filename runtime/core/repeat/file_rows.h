// Repeat groups whose rows are the lines of a text file.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// Reads the lines that a file-backed group shows at its top. Meeting the end of the file settles the
/// group's number of rows, and may lower its top. Does nothing for other groups, or without the file.
void RedisplayRepeatGroup(RepeatGroup group);

/// One file is open at a time, until another is needed or the session ends.
void CloseRowFile();

}  // namespace runtime
