// A telnet record on the wire: its data with every 0xFF doubled, then IAC EOR.
#pragma once

#include "common/bytes.h"

namespace sockmsg {

/// How many bytes `data` takes as a record.
std::size_t RecordSize(common::ConstBytes data);

/// `record` must have the size that `RecordSize` answers.
void WriteRecord(common::Bytes record, common::ConstBytes data);

/// Copies as much of `source` as `target` holds, each doubled 0xFF once, and answers the count stored.
std::size_t CopyUnescaped(common::Bytes target, common::ConstBytes source);

}  // namespace sockmsg
