// A repeat group whose rows come from two buffers of the program's, which together hold a stretch of a
// longer list. When the user scrolls out of that stretch, the conversation ends so that the program can
// fill the buffers at a new offset.
#pragma once

#include <cstdint>

#include "runtime/core/records/field.h"
#include "runtime/core/records/groups.h"

namespace screenadapter {

#pragma pack(push, 1)

/// Parameter 44. Offsets and lengths are in bytes of the list.
struct ScrollBlock {
    static constexpr char kOffsetRecomputed = 'D';

    std::uint8_t unused1[4];
    std::int16_t groupIndex;  // The repeat group's id less 1.
    char mark;
    std::uint8_t unused2;
    std::int32_t totalLength;
    std::int32_t bufferedOffset;  // Of the first byte that the buffers hold.
    std::int32_t shownOffset;     // Of the first row shown, from `bufferedOffset`.
    std::uint32_t firstBuffer;    // Addresses.
    std::int32_t firstLength;
    std::uint32_t secondBuffer;
    std::int32_t secondLength;
};
static_assert(sizeof(ScrollBlock) == 36);

#pragma pack(pop)

/// The group that the block names, or else group 1 of the current panel.
runtime::RepeatGroup ScrolledGroup(const ScrollBlock& block);

/// Attaches the block's buffers to its group and keeps the block for the current window, with the highest
/// row that the buffers of the same list have reached.
void AttachScrollBlock(const ScrollBlock& block);

/// After the user has scrolled out of the buffers: where the buffers should start now.
void RecomputeOffset(ScrollBlock& block);

/// The row that the buffers hold from `slotIndex`'s first row, in buffer 1 or buffer 2. Empty outside both,
/// and for a window without a kept block.
common::Bytes RowInBuffers(runtime::Field field, int slotIndex);

/// Forgets what was kept for every window, when the session ends. A list that a window's panel did not
/// hold before starts afresh in any case.
void ForgetScrollBlocks();

}  // namespace screenadapter
