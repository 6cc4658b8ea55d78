// `set-property` as the display-less library has it: raw bytes go straight into a stored record.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

#pragma pack(push, 1)

struct LocalPropertyPlace {
    std::uint16_t offset;  // In the part or text.
    std::int16_t id;       // Of a field or repeat group.
};

#pragma pack(pop)

/// The block's three areas are a `LocalPropertyPlace`, a `PropertyName` and the bytes. Statics and groups
/// cannot be reached, and only the texts of windows and fields grow. `Failed`, with nothing changed, when
/// the block names nothing or the bytes do not fit.
Result SetLocalProperty(ParameterBlock block);

}  // namespace runtime
