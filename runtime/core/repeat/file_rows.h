// Repeat groups whose rows are the lines of a text file.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// Reads the lines that a file-backed group shows at its top. Meeting the end of the file settles the
/// group's number of rows, and may lower its top. Does nothing for other groups, or without the file.
void RedisplayRepeatGroup(RepeatGroup group);

/// Whether the lines at the top of a file-backed group have been read.
bool HoldsShownLines(RepeatGroup group);

/// The lines that have been read, each cut or filled up with blanks to the length of a row.
common::Bytes HeldLinesOf(RepeatGroup group);

/// One file is open at a time, until another is needed or the session ends.
void CloseRowFile();

}  // namespace runtime
