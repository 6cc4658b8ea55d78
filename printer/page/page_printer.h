// Printing the panel that a converse block names as one page, or as part of one.
#pragma once

#include <cstdint>

#include "runtime/core/calls/parameter_block.h"

namespace printer {

enum class PageResult : std::int16_t {
    Printed = 0,
    NoTextBuffer = 1,
    CannotStart = 9,
    NoPanel = 12,
    NoStaticFont = 13,
    StaticFailed = 14,
    ImagesFailed = 15,
    NoFieldFont = 16,
    FieldFailed = 17,
    CannotEndPage = 18,
    /// Taken into the preview, whose page file refused it.
    NotStored = 19,
};

/// The first word of the converse record after a page that lies beyond the range asked for.
inline constexpr std::int16_t kAfterPageRange = -21;

/// Whether the block's panel shares its page with the panels after it: its wait letter only displays it.
bool SharesThePage(runtime::ParameterBlock converse);

/// Code 1. The block is the one that `converse-panel` takes.
PageResult PrintPage(void* converseBlock);

/// Prints the page, whether or not the preview is on: the preview's own printing.
PageResult PrintPageDirectly(void* converseBlock);

}  // namespace printer
