#include "screenadapter/scrolled_list.h"

#include <map>

#include "runtime/core/base/number_text.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/buffer_slots.h"
#include "runtime/core/repeat/row_buffers.h"
#include "screenadapter/debug_log.h"
#include "screenadapter/runtime_requests.h"

namespace screenadapter {
namespace {

constexpr std::int32_t kMostRows = 32767;

struct KeptScroll {
    ScrollBlock block;
    /// The row after the last that the buffers hold.
    int highestRow = 0;
};

struct ScrollState {
    std::map<runtime::WindowId, KeptScroll> windows;
} state;

#pragma pack(push, 1)

struct BufferBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[2]{sizeof lengths, sizeof control};
    runtime::RepeatBufferControl control{};
};

#pragma pack(pop)

/// Rows of a group whose row length is 0 cannot be counted: every such division is left out.
std::int32_t RowsIn(std::int64_t bytes, int rowLength) {
    return rowLength > 0 ? static_cast<std::int32_t>(bytes / rowLength) : 0;
}

std::int16_t Narrow(std::int32_t value) {
    return static_cast<std::int16_t>(std::clamp(value, std::int32_t{INT16_MIN}, std::int32_t{INT16_MAX}));
}

}  // namespace

runtime::RepeatGroup ScrolledGroup(const ScrollBlock& block) {
    const runtime::RepeatGroup group(runtime::CurrentPanel(),
                                     static_cast<std::int16_t>(block.groupIndex + 1));
    return group ? group : runtime::RepeatGroup(runtime::CurrentPanel(), 1);
}

void AttachScrollBlock(const ScrollBlock& block) {
    LogLine("exscrl");
    const runtime::RepeatGroup group = ScrolledGroup(block);
    const int rowLength = group.layout().rowLength;
    const std::int32_t firstHeld = RowsIn(block.bufferedOffset, rowLength);
    const std::int32_t held = std::max<std::int32_t>(
        RowsIn(std::int64_t{block.firstLength} + block.secondLength, rowLength), group.layout().visibleRows);

    // A panel that has held the block's rows before goes on with the same list. Any other, even in a
    // window of an earlier one's number, begins a list of its own.
    const runtime::RepeatBufferSlot* const slot = runtime::BufferSlotOf(group);
    const bool goesOn = slot != nullptr && slot->values.source == runtime::RowSource::ScreenAdapter;

    BufferBlock request;
    request.control = {
        .groupId = group.id(),
        .currentRow = 0,
        .topSource = runtime::SettingSource::Control,
        .top = Narrow(RowsIn(std::int64_t{block.bufferedOffset} + block.shownOffset, rowLength)),
        .bufferMode = static_cast<std::int16_t>(runtime::BufferKind::ScreenAdapter),
        .firstRowHeld = Narrow(firstHeld),
        .rowsHeld = Narrow(held),
        .totalSource = runtime::SettingSource::Control,
        .totalRows = Narrow(std::min(RowsIn(block.totalLength, rowLength), kMostRows)),
    };
    const runtime::Field current = runtime::CurrentField();
    std::ignore = RequestWithBlock(FunctionCode::SetRepeatGroupBuffers, &request);
    if (current) std::ignore = runtime::SelectField(current.id());

    if (const runtime::Window window = runtime::CurrentWindow()) {
        KeptScroll& kept = state.windows[window.id()];
        kept.block = block;
        kept.highestRow = std::max(goesOn ? kept.highestRow : 0, firstHeld + held);
    }
}

void RecomputeOffset(ScrollBlock& block) {
    block.mark = ScrollBlock::kOffsetRecomputed;
    const runtime::RepeatGroup group = ScrolledGroup(block);
    const int rowLength = group.layout().rowLength;
    const int shown = group.layout().top;
    int highest = shown;
    if (const auto kept = state.windows.find(runtime::CurrentWindow().id()); kept != state.windows.end())
        highest = kept->second.highestRow;

    const std::int32_t limit = (highest < shown ? highest : shown) * rowLength;
    if (limit < block.bufferedOffset) {
        block.bufferedOffset = limit;
        block.shownOffset = 0;
    } else {
        block.shownOffset = limit - block.bufferedOffset;
        if (block.shownOffset >= std::int64_t{block.firstLength} + block.secondLength) {
            block.bufferedOffset = limit;
            block.shownOffset = 0;
        }
    }
    LogLine("sclx off=" + runtime::FormatNumber(block.shownOffset, 3));
}

common::Bytes RowInBuffers(runtime::Field field, int slotIndex) {
    const runtime::Panel panel = field.panel();
    const auto kept = state.windows.find(panel.owner().id());
    if (kept == state.windows.end() || slotIndex < 0 || slotIndex > 1) return {};
    const ScrollBlock& block = kept->second.block;
    const runtime::RepeatBufferSlot& slot = panel.runtime().bufferSlots[slotIndex];
    const runtime::RepeatLayout& layout = runtime::RepeatGroupOf(field).layout();

    const std::int64_t offset = std::int64_t{layout.top - slot.firstRowHeld} * layout.rowLength +
                                field.head().programOffset - slot.rowBase;
    if (offset < 0) return {};
    const auto inBuffer = [](std::uint32_t address, std::int32_t length, std::int64_t at) -> common::Bytes {
        if (address == 0 || at >= length) return {};
        auto* const start = reinterpret_cast<std::uint8_t*>(static_cast<std::uintptr_t>(address));
        return {start + at, static_cast<std::size_t>(length - at)};
    };
    if (offset < block.firstLength) return inBuffer(block.firstBuffer, block.firstLength, offset);
    return inBuffer(block.secondBuffer, block.secondLength, offset - std::max(block.firstLength, 0));
}

void ForgetScrollBlocks() {
    state = {};
}

}  // namespace screenadapter
