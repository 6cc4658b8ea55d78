// Repeat groups whose rows are not simply a table in the caller's areas. Two groups of a panel may be so.
#pragma once

#include "runtime/core/records/groups.h"

namespace runtime {

/// Whether the group has a buffer slot, and what that holds does not cover the rows shown.
bool RowsOutsideBuffer(RepeatGroup group);

enum class BufferKind : std::int16_t { Unchanged, Addresses, InBlock, CallerAreas, ScreenAdapter };

/// Where a setting comes from.
enum class SettingSource : std::int16_t { Unchanged = 0, Control = 1, LongRows = -1 };

#pragma pack(push, 1)

struct RepeatBufferControl {
    std::int16_t groupId;     // 0 means 1.
    std::int16_t currentRow;  // From 1; 0 leaves it to `LongRowNumbers`, or as it is.
    SettingSource topSource;
    std::int16_t top;
    std::int16_t bufferMode;  // A `BufferKind`; negated when `LongRowNumbers` give the first row held.
    std::int16_t firstRowHeld;
    std::int16_t rowsHeld;
    SettingSource totalSource;
    std::int16_t totalRows;
};
static_assert(sizeof(RepeatBufferControl) == 18);

struct RepeatBufferAddresses {
    std::uint8_t* values;
    std::uint8_t* colors;
    std::uint8_t* states;
};
static_assert(sizeof(RepeatBufferAddresses) == 12);

/// For tables too long for 16 bits.
struct LongRowNumbers {
    std::int32_t currentRow;
    std::int32_t top;
    std::int32_t firstRowHeld;
    std::int32_t totalRows;
};

#pragma pack(pop)

/// The areas of the block of both codes, in their order. The last is optional.
enum class RepeatBufferArea { Control, Unused, Addresses, Values, Colors, States, LongRows };

/// Attaches the program's row buffers to a repeat group of the current panel, and sets its top, its current
/// row and its number of rows. The buffers must stay valid while the group uses them. `Failed` when there
/// is no such group, or no slot is free.
Result SetRepeatGroupBuffers(ParameterBlock block);

/// Reports a group's place in a table whose rows are numbered in 32 bits.
Result OnGetRepeatGroupBuffers(ParameterBlock block);

}  // namespace runtime
