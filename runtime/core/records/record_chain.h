// Records that lie one after another, each beginning with its length, as in the sections of a panel.
#pragma once

#include <vector>

#include "runtime/core/records/record.h"

namespace runtime {

/// The record at `offset` of a chain of records; nothing at or beyond the chain's end.
Record RecordAt(common::Bytes chain, std::size_t offset);

/// Where each record of a chain starts.
std::vector<std::size_t> RecordOffsets(common::Bytes chain);

}  // namespace runtime
