#pragma once

#include "runtime/core/converse/converse_block.h"

namespace support {

#pragma pack(push, 1)

/// The block of the converse codes, for a program that registers its areas by other calls.
struct ConverseBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[5]{sizeof lengths, sizeof record, sizeof control, sizeof position, sizeof options};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};
    runtime::ConversePosition position{};
    runtime::ConverseOptions options{};
};

#pragma pack(pop)

}  // namespace support
