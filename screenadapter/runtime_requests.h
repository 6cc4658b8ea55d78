// The function codes that the adapter asks of the runtime, each with the block it needs. In the library
// without a display they do nothing and succeed.
#pragma once

#include <string_view>
#include <tuple>

#include "runtime/core/calls/function_code.h"
#include "runtime/core/calls/parameter_block.h"
#include "runtime/core/converse/converse_block.h"

namespace screenadapter {

using runtime::FunctionCode;
using runtime::Name;
using runtime::Result;

/// A code whose block is only the return word.
Result Request(FunctionCode code);
Result RequestWithName(FunctionCode code, const Name& name);
/// A code whose block is the program's own item, such as an area or a key list. Null gives none.
Result RequestWithItem(FunctionCode code, void* item);
Result RequestWithBlock(FunctionCode code, void* block);

/// Opens, or makes current, a panel file by a `FileBlock`.
Result RequestOpenFile(std::string_view name);

enum class WindowStep : std::int16_t {
    OpenForPanel = 1,
    CreateSystemWindow = 2,
    SizeWindow = 3,
    SetOrigin = 4,
    RedisplayRepeatGroup = 5,
    ClearPendingEvent = 6,
    ProcessMessages = 7,
    /// Sent at the first call of a process; the runtime does nothing for it.
    FirstCall = 8,
};

enum class Visibility : char { Shown = 0, Hidden = 'y' };

#pragma pack(push, 1)

/// The block of `control-window`.
struct WindowActionBlock {
    static constexpr std::int16_t kLength = 26;

    std::int16_t returnCode = 0;
    std::int16_t length = kLength;
    WindowStep step = WindowStep::FirstCall;
    Name panel{};
    runtime::ConversePosition position{};
    Visibility visibility = Visibility::Shown;
    std::uint8_t unused = 0;
    std::int16_t originRow = 0;
    std::int16_t originColumn = 0;
};
static_assert(sizeof(WindowActionBlock) == WindowActionBlock::kLength);

#pragma pack(pop)

Result RequestWindowStep(WindowStep step);
Result RequestWindowStep(WindowActionBlock block);

}  // namespace screenadapter
