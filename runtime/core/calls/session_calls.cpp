#include "runtime/core/calls/session_calls.h"

#include "runtime/core/base/file_layer.h"
#include "runtime/core/base/object_pools.h"
#include "runtime/core/base/options.h"
#include "runtime/core/calls/diagnostics.h"
#include "runtime/core/converse/conversation_state.h"
#include "runtime/core/converse/converse_block.h"
#include "runtime/core/converse/converse_calls.h"
#include "runtime/core/repeat/file_rows.h"
#include "runtime/core/seams/display/system.h"
#include "runtime/core/store/fonts.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/panels/scratch_file.h"
#include "runtime/core/store/value_mode.h"

namespace runtime {

void EndSession() {
    ResetFontList();
    CloseOptionFile();
    CloseAllPanelFiles();
    CloseRowFile();
    display::ShutdownWindowLayer();
    TidyScratchFile();
    ResetValueMode();
    ResetConversationState();
    DropConverseBinding();
    DropBindingAfterConversations(false);
}

Result OnEndSession(ParameterBlock) {
    EndSession();
    return Result::Ok;
}

Result OnGetVersion(ParameterBlock block) {
    common::CopyClipped(block.text(), common::AsBytes(GetRuntimeVersion()));
    return Result::Ok;
}

Result OnQueryWindowed(ParameterBlock) {
    return static_cast<Result>(display::GetDisplayKind());
}

Result OnSetRuntimePrefix(ParameterBlock block) {
    SetRuntimePrefix(block.as<NameBlock>().name.whole());
    return Result::Ok;
}

Result OnUseNewPool(ParameterBlock) {
    SetNewPoolFlag();
    return Result::Ok;
}

Result OnSetOptions(ParameterBlock block) {
    SetOptionText(common::AsText(block.text()));
    return Result::Ok;
}

Result OnSetFileCallback(ParameterBlock block) {
    SetFileMissingCallback(reinterpret_cast<FileMissingCallback*>(block.as<HandleBlock>().value));
    DisableFailurePrompts();
    return Result::BlockUntouched;
}

}  // namespace runtime
