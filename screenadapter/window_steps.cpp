#include "screenadapter/window_steps.h"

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
    const auto block = common::Load<WindowActionBlock>({parameters.address(), sizeof(WindowActionBlock)});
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
