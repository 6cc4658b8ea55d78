// Definition blocks for the kit's own calls.
#pragma once

#include <string>
#include <vector>

#include "runtime/core/records/record.h"

namespace runtime {

/// A block with these numbers and letters. Each text gets a length word in the header; `tail` follows
/// the texts and gets none.
common::ByteBuffer MakeDefinitionBlock(common::ConstBytes numbers, common::ConstBytes letters,
                                       const std::vector<std::string>& texts = {},
                                       std::string_view tail = {});

/// Ids or key codes as a text of such a block.
std::string WordsAsText(const std::vector<std::int16_t>& words);

}  // namespace runtime
