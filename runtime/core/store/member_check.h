// The one check of what is read from a panel file. After it, every length in a member can be trusted.
//
// Ids are not checked: stored panels do name fields that were deleted, or hold two records with one id,
// and handles take those in their stride. Nor are the short headers of older records damage.
#pragma once

#include "common/bytes.h"
#include "runtime/core/records/record.h"

namespace runtime {

bool IsSoundPanel(common::Bytes member);
bool IsSoundMenu(common::Bytes member);

/// Whether the bytes are whole records, one after another, none with a part shorter than `least`.
bool IsSoundChain(common::Bytes chain, RecordShape least);

}  // namespace runtime
