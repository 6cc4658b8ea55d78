#include "screenadapter/window_steps.h"

#include <algorithm>

#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/records/current.h"
#include "runtime/core/repeat/file_rows.h"
#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/seams/display/input.h"
#include "runtime/core/seams/display/panel_windows.h"
#include "runtime/core/store/windows/window_opening.h"
#include "screenadapter/runtime_requests.h"

namespace screenadapter {
namespace {

using runtime::CurrentWindow;

constexpr std::size_t kLengthOffset = offsetof(WindowActionBlock, length);
constexpr std::size_t kLengthEnd = kLengthOffset + sizeof(WindowActionBlock::length);
constexpr std::size_t kStepEnd = offsetof(WindowActionBlock, step) + sizeof(WindowActionBlock::step);

runtime::Result OpenForPanel(const WindowActionBlock& block) {
    const runtime::ShowMode show = block.visibility == Visibility::Hidden ? runtime::ShowMode::NoSystemWindow
                                                                          : runtime::ShowMode::Normal;
    return runtime::InitWindowFromPanel(block.panel, {.position = block.position, .show = show});
}

void RedisplayCurrentRepeatGroup() {
    const runtime::RepeatGroup group = runtime::RepeatGroupOf(runtime::CurrentField());
    if (!group) return;
    runtime::RedisplayRepeatGroup(group);
    runtime::SyncRepeatGroupDisplay(group);
}

}  // namespace

runtime::Result CarryOutWindowStep(runtime::ParameterBlock parameters) {
    // A program may give a shorter block: what lies beyond its length is not its, and counts as 0.
    const auto declared = common::Load<std::int16_t>({parameters.address(), kLengthEnd}, kLengthOffset);
    const auto length = static_cast<std::size_t>(std::clamp<int>(declared, 0, sizeof(WindowActionBlock)));
    if (length < kStepEnd) return runtime::Result::Ok;
    const auto block = common::Load<WindowActionBlock>({parameters.address(), length});
    switch (block.step) {
        case WindowStep::OpenForPanel: return OpenForPanel(block);
        case WindowStep::CreateSystemWindow:
            if (CurrentWindow()) std::ignore = runtime::display::CreatePanelWindow(CurrentWindow());
            break;
        case WindowStep::SizeWindow:
            if (CurrentWindow()) runtime::display::SizePanelWindow(CurrentWindow());
            break;
        case WindowStep::SetOrigin:
            runtime::Conversation().cursor = {block.originRow, block.originColumn};
            break;
        case WindowStep::RedisplayRepeatGroup: RedisplayCurrentRepeatGroup(); break;
        case WindowStep::ClearPendingEvent: runtime::Pending().key = runtime::key::kNone; break;
        case WindowStep::ProcessMessages: runtime::display::DrainMessages(); break;
        default: break;
    }
    return runtime::Result::Ok;
}

}  // namespace screenadapter
