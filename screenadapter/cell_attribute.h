// How the program's attribute bytes turn into the look of a field's occurrence.
#pragma once

#include <cstdint>

#include "runtime/core/seams/screen_adapter.h"

namespace screenadapter {

/// `found` is what the runtime made of the occurrence itself; `tableIndex` counts the attribute bytes of
/// the rows before the occurrence's.
std::uint8_t CellAttribute(runtime::Field field, std::uint8_t found, int tableIndex,
                           runtime::adapter::AttributeKind kind);

}  // namespace screenadapter
