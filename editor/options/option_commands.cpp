#include "editor/options/option_commands.h"

#include "editor/dialogs/message_box.h"
#include "editor/entry/names.h"
#include "editor/options/object_options.h"
#include "editor/options/panel_options.h"
#include "editor/toolbar/edited_panel.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

enum OptionCommand : std::int16_t {
    kFieldOptionsFirst = static_cast<std::int16_t>(MenuCommand::DisplayOptions),
    kFieldOptionsLast = static_cast<std::int16_t>(MenuCommand::SupportOptions),
    kGroupOptions = static_cast<std::int16_t>(MenuCommand::GroupOptions),
    kRepeatGroupOptions = static_cast<std::int16_t>(MenuCommand::RepeatGroupOptions),
    kToolbarOptions = static_cast<std::int16_t>(MenuCommand::ToolbarOptions),
    kAppearance = 101,
    kPanelInput = 102,
    kNumeric = 103,
    kCursorControl = 104,
    kPanelSupport = 105,
    kNothing = 106,
    kControlKeys = 107,
    kCursorKeys = 108,
    kNothingEither = 109,
    kPanelData = 110,
    kTextOptions = 112,
    kSizing = 113,
};

/// Answers whether it stored a change.
using PanelDialog = bool (*)();

PanelDialog PanelDialogOf(std::int16_t menuId) {
    switch (menuId) {
        case kAppearance: return EditAppearanceOptions;
        case kPanelInput: return EditPanelInputOptions;
        case kNumeric: return EditNumericOptions;
        case kCursorControl: return EditCursorControlOptions;
        case kPanelSupport: return EditPanelSupportOptions;
        case kControlKeys: return EditControlKeys;
        case kCursorKeys: return EditCursorKeys;
        case kPanelData: return EditPanelDataOptions;
        case kTextOptions: return EditTextOptions;
        case kSizing: return EditSizingOptions;
        default: return nullptr;
    }
}

/// A dialog finds out only as it ends whether it changes the panel: the snapshot taken before it is
/// withdrawn when it stored nothing, so that Esc or an untouched accept spends neither the undo level nor the
/// mark of a changed panel.
void RunPanelDialog(PanelDialog dialog) {
    TakeProvisionalSnapshot();
    if (!dialog()) WithdrawProvisionalSnapshot();
}

/// The toolbar's options: the toolbar becomes the edited panel, and stays so once the dialog is over.
void ToolbarOptionsCommand() {
    if (SwitchEditedPanel(EditedKind::Toolbar, true) == PanelSwitch::NoToolbar) {
        EditorMessageBox("No toolbar present", "Toolbar options", {.icon = BoxIcon::Exclamation});
        return;
    }
    RunPanelDialog(EditToolbarOptions);
    RedisplayWorkPanel();
}

}  // namespace

bool RunOptionCommand(std::int16_t menuId) {
    // The object's commands take their snapshots themselves, only where they open a dialog.
    if (menuId >= kFieldOptionsFirst && menuId <= kFieldOptionsLast) {
        FieldOptionsCommand(menuId);
        return true;
    }
    switch (menuId) {
        case kGroupOptions: GroupCommand(); return true;
        case kRepeatGroupOptions: RepeatGroupCommand(); return true;
        case kToolbarOptions: ToolbarOptionsCommand(); return true;
        case kNothing:
        case kNothingEither: TakeUndoSnapshot(); return true;
        default: break;
    }
    const PanelDialog dialog = PanelDialogOf(menuId);
    if (dialog == nullptr) return false;
    RunPanelDialog(dialog);
    return true;
}

}  // namespace editor
