/*
 * Maps each function code to the handler that carries it out. The rows pair codes with handlers,
 * and MakeTable spreads them over an array indexed by the code's number, so that CallFunctionQuiet
 * needs one range check and one indexed call. Handlers of another shape are first fitted to the
 * common signature by the small templates, which also settle what the program finds in its block's
 * first word. A new function needs a row here, and its number must lie below the build's function
 * code count to be reached.
 */
#include "runtime/core/calls/function_table.h"

#include "runtime/core/calls/desktop_calls.h"
#include "runtime/core/calls/session_calls.h"
#include "runtime/core/converse/converse_calls.h"
#include "runtime/core/items/groups.h"
#include "runtime/core/items/repeat_groups.h"
#include "runtime/core/items/statics.h"
#include "runtime/core/properties/property_access.h"
#include "runtime/core/repeat/row_buffers.h"
#include "runtime/core/seams/display/painting_calls.h"
#include "runtime/core/seams/display/requests.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/seams/screen_adapter.h"
#include "runtime/core/store/colors.h"
#include "runtime/core/store/fonts.h"
#include "runtime/core/store/menu_items.h"
#include "runtime/core/store/menus.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/core/store/panels/panel_calls.h"
#include "runtime/core/store/panels/panel_definition.h"
#include "runtime/core/store/windows/parent_window.h"
#include "runtime/core/store/windows/window_list.h"
#include "runtime/core/store/windows/window_opening.h"
#include "runtime/core/view/panel_display.h"
#include "runtime/fields/drawing/field_text_calls.h"
#include "runtime/fields/table/control_property_calls.h"
#include "runtime/fields/table/field_definition_calls.h"
#include "runtime/fields/values/value_store.h"

namespace runtime {
namespace {

// For codes with a fixed answer; the block is not looked at. The answer still decides what happens
// to the block: with Ok the dispatcher stores 0 in its first word, while with BlockUntouched the
// program also gets 0 but its block keeps what it held.
template <Result Answer>
Result Always(ParameterBlock) {
    return Answer;
}

// Fits work that returns nothing and so has no failure to report. The dispatcher then stores 0 in
// the block's first word, over whatever the work left there, so this suits only blocks that begin
// with a return code.
template <void (*Work)(ParameterBlock)>
Result AlwaysSucceeding(ParameterBlock block) {
    Work(block);
    return Result::Ok;
}

/// For a block whose first word is not a return code.
template <void (*Work)(ParameterBlock)>
Result LeavingBlockUntouched(ParameterBlock block) {
    // With any other result the dispatcher would write two bytes over the block's first word,
    // which here is data. The price is that the program gets 0 as its answer whatever happened,
    // and no failure prompt appears.
    Work(block);
    return Result::BlockUntouched;
}

/// For a code that shows or takes values, some of which the panel may have no room to keep.
template <Handler Work>
Result ReportingLostValues(ParameterBlock block) {
    const Result result = Work(block);
    // The mark is taken after the work, which may set it, and stands before the && so that it is
    // taken whatever the result; the other way round it would be skipped after a failure. Only Ok
    // is turned into NoMemory: a Failed stays Failed, and BlockUntouched also passes through
    // unchanged, so a handler with that answer cannot report lost values through this wrapper.
    return TakeLostValueMark() && result == Result::Ok ? Result::NoMemory : result;
}

/// From the first window step on, the screen adapter drives the conversations, and each of them lets go
/// of its converse records when it ends.
Result OnControlWindow(ParameterBlock block) {
    // Set before the step is handed on, so that it already holds while the step runs. Nothing here
    // takes it back afterwards.
    DropBindingAfterConversations(true);
    // The adapter's own result goes back to the dispatcher, which stores it in the block's first
    // word unless it is BlockUntouched. The adapter's other entries in the table are wrapped
    // instead, and leave that word alone.
    return adapter::QsaSubCommand(block);
}

// The code stands beside its handler, so the rows can be grouped by subject and their order need
// not follow the numbers.
struct Row {
    FunctionCode code;
    Handler handler;
};

// A code should have one row: were it listed twice, the later row would replace the earlier one
// without a message. Handlers that return a Result themselves stand here bare. The others need the
// wrapper that matches their block, chosen by whether its first word is a return code or data.
constexpr Row kRows[] = {
    // The session
    {FunctionCode::NoOperation, Always<Result::BlockUntouched>},
    {FunctionCode::EndSession, OnEndSession},
    {FunctionCode::ReservedQuery, Always<Result::Failed>},
    {FunctionCode::GetVersion, OnGetVersion},
    {FunctionCode::QueryWindowed, OnQueryWindowed},
    {FunctionCode::SetRuntimePrefix, OnSetRuntimePrefix},
    {FunctionCode::UseNewPool, OnUseNewPool},
    {FunctionCode::SetOptions, OnSetOptions},
    {FunctionCode::ReservedText, Always<Result::Ok>},
    {FunctionCode::SetFileCallback, OnSetFileCallback},

    // Panel files
    {FunctionCode::OpenFile, OnOpenFile},
    {FunctionCode::CloseFile, OnCloseFile},
    {FunctionCode::CreatePanelFile, OnCreateFile},
    {FunctionCode::DeleteMember, OnDeleteMember},
    {FunctionCode::SetFileStem, OnSetFileStem},
    {FunctionCode::ReadMember, LeavingBlockUntouched<OnReadMember>},
    {FunctionCode::WriteMember, LeavingBlockUntouched<OnWriteMember>},
    {FunctionCode::GetFileHandle, LeavingBlockUntouched<OnGetFileHandle>},

    // Fonts and colours
    {FunctionCode::SetFontDef, OnSetFontDef},
    {FunctionCode::GetFontDef, OnGetFontDef},
    {FunctionCode::DeleteFont, OnDeleteFont},
    {FunctionCode::SaveFonts, OnSaveFonts},
    {FunctionCode::SetColorDef, OnSetColorDef},
    {FunctionCode::GetColorDef, OnGetColorDef},
    {FunctionCode::DeleteColor, OnDeleteColor},
    {FunctionCode::SaveColors, OnSaveColors},

    // Menus
    {FunctionCode::SetMenuDef, OnSetMenuDef},
    {FunctionCode::GetMenuDef, OnGetMenuDef},
    {FunctionCode::LoadWindowMenu, OnLoadMenu},
    {FunctionCode::WriteMenu, OnWriteMenu},
    {FunctionCode::RemoveMenu, OnRemoveMenu},
    {FunctionCode::UpdateMenuItem, OnUpdateMenuItem},
    {FunctionCode::GetMenuItem, OnGetMenuItem},
    {FunctionCode::InsertItemInMenu, OnInsertMenuItem},
    {FunctionCode::DeleteMenuItem, OnDeleteMenuItem},

    // Windows
    {FunctionCode::OpenWindow, OnOpenWindow},
    {FunctionCode::DisplayWindow, ReportingLostValues<OnDisplayWindow>},
    {FunctionCode::ClearWindow, OnClearWindow},
    {FunctionCode::CloseWindow, OnCloseWindow},
    {FunctionCode::ActivateWindow, OnActivateWindow},
    {FunctionCode::SetWindowDef, OnSetWindowDef},
    {FunctionCode::GetWindowDef, OnGetWindowDef},
    {FunctionCode::SelectWindow, OnSelectWindow},
    {FunctionCode::AddToolbar, OnAddToolbar},
    {FunctionCode::SelectParentWindow, OnSelectParentWindow},
    {FunctionCode::SelectChildWindow, OnSelectChildWindow},
    {FunctionCode::DisplayParentWindow, ReportingLostValues<OnDisplayParentWindow>},
    {FunctionCode::RemoveToolbar, OnRemoveToolbar},

    // Panels
    {FunctionCode::LoadPanel, OnLoadPanel},
    {FunctionCode::SetPanelDef, OnSetPanelDef},
    {FunctionCode::GetPanelDef, OnGetPanelDef},
    {FunctionCode::SelectPanel, OnSelectPanel},
    {FunctionCode::WritePanel, OnWritePanel},
    {FunctionCode::CopyPanel, OnCopyPanel},
    {FunctionCode::PreloadImages, OnPreloadImages},
    {FunctionCode::RestorePanel, OnRestorePanel},
    {FunctionCode::LoadNextPanel, OnLoadNextPanel},
    {FunctionCode::DisplayPanel, ReportingLostValues<OnDisplayPanel>},
    {FunctionCode::RemovePanel, OnRemovePanel},

    // Fields
    {FunctionCode::SetFieldDef, OnSetFieldDef},
    {FunctionCode::GetFieldDef, OnGetFieldDef},
    {FunctionCode::DeleteField, OnDeleteField},
    {FunctionCode::SetControlProperty, OnSetControlProperty},
    {FunctionCode::GetControlProperty, OnGetControlProperty},
    {FunctionCode::GetNextFieldDef, OnGetNextFieldDef},
    {FunctionCode::DisplayField, ReportingLostValues<OnDisplayField>},
    {FunctionCode::HighlightFieldText, ReportingLostValues<OnHighlightFieldText>},
    {FunctionCode::ReadFieldText, ReportingLostValues<OnReadFieldText>},

    // Statics, groups and repeat groups
    {FunctionCode::SetStaticDef, OnSetStaticDef},
    {FunctionCode::GetStaticDef, OnGetStaticDef},
    {FunctionCode::GetNextStaticDef, OnGetNextStaticDef},
    {FunctionCode::DeleteStatic, OnDeleteStatic},
    {FunctionCode::SetGroupDef, OnSetGroupDef},
    {FunctionCode::GetGroupDef, OnGetGroupDef},
    {FunctionCode::GetNextGroupDef, OnGetNextGroupDef},
    {FunctionCode::DeleteGroup, OnDeleteGroup},
    {FunctionCode::SetRepeatGroupDef, OnSetRepeatGroupDef},
    {FunctionCode::GetRepeatGroupDef, OnGetRepeatGroupDef},
    {FunctionCode::DeleteRepeatGroup, OnDeleteRepeatGroup},
    {FunctionCode::SetRepeatGroupBuffers, ReportingLostValues<SetRepeatGroupBuffers>},
    {FunctionCode::GetRepeatGroupBuffers, OnGetRepeatGroupBuffers},

    // Properties
    {FunctionCode::SetProperty, OnSetProperty},
    {FunctionCode::GetProperty, GetProperty},

    // Conversations
    {FunctionCode::GetInput, ReportingLostValues<OnGetInput>},
    {FunctionCode::ConversePanel, ReportingLostValues<OnConversePanel>},
    {FunctionCode::SetValueArea, LeavingBlockUntouched<OnSetValueArea>},
    {FunctionCode::SetColorArea, LeavingBlockUntouched<OnSetColorArea>},
    {FunctionCode::SetStateArea, LeavingBlockUntouched<OnSetStateArea>},
    {FunctionCode::SetSelectArea, LeavingBlockUntouched<OnSetSelectArea>},

    // Requests to the display
    {FunctionCode::ShowMessageBox, AlwaysSucceeding<display::ShowMessageBoxBlock>},
    {FunctionCode::QueueKeys, AlwaysSucceeding<display::SetTypeAheadKeys>},
    {FunctionCode::SetHostWindow, LeavingBlockUntouched<display::SetHostWindow>},

    // Requests to the desktop
    {FunctionCode::CopyToClipboard, OnCopyToClipboard},
    {FunctionCode::PasteFromClipboard, OnPasteFromClipboard},
    {FunctionCode::AskForFont, OnAskForFont},
    {FunctionCode::AskForColor, OnAskForColor},
    {FunctionCode::AskForFile, OnAskForFile},
    {FunctionCode::RunProgram, OnRunProgram},

    // The pointer, and painting onto a device
    {FunctionCode::SetMousePointer, display::OnSetMousePointer},
    {FunctionCode::PaintPanel, LeavingBlockUntouched<display::PaintPanelToDC>},

    // The editor and the screen adapter
    {FunctionCode::RunPanelEditor, hooks::RunPanelEditor},
    {FunctionCode::CallScreenAdapter, LeavingBlockUntouched<adapter::QsaEntry>},
    {FunctionCode::SetControlKeys, LeavingBlockUntouched<adapter::QsaSetControlKeys>},
    {FunctionCode::SetCancelKeys, LeavingBlockUntouched<adapter::QsaSetCancelKeys>},
    {FunctionCode::ControlWindow, OnControlWindow},
};

// Runs during compilation. A code whose number lies outside the table would make this no constant
// expression, and so stop the build instead of writing past the end.
constexpr FunctionTable MakeTable() {
    FunctionTable table{};
    // Fills the gaps between the listed codes, and has to come before the rows or it would wipe
    // them out. A number within range but without a row thus answers 1, just like one out of
    // range, where an empty entry would be a call through a null pointer.
    table.fill(Always<Result::Failed>);
    // The dispatcher turns the code into an index by the same cast to int, so the two agree on the
    // place.
    for (const Row& row : kRows) table[static_cast<int>(row.code)] = row.handler;
    return table;
}

}  // namespace

// Being constinit, the table is complete before any code of the program runs, so a call made while
// other static objects are still being constructed already finds its handler.
constinit const FunctionTable kFunctionTable = MakeTable();

}  // namespace runtime
