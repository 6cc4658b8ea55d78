#include "editor/options/object_options.h"

#include "editor/calls/runtime_calls.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/entry/names.h"
#include "editor/objects/object_blocks.h"
#include "editor/objects/object_commands.h"
#include "editor/objects/panel_objects.h"
#include "editor/objecttext/field_values.h"
#include "editor/options/key_names.h"
#include "editor/options/object_option_tables.h"
#include "editor/options/option_dialog.h"
#include "editor/options/option_subjects.h"
#include "editor/properties/current_object.h"
#include "editor/properties/object_blocks.h"
#include "editor/surface/design_surface.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"

namespace editor {
namespace {

namespace key = runtime::key;
using runtime::GroupAttributes;
using runtime::GroupLayout;
using runtime::GroupSelectType;
using runtime::KeyCode;

/// A field's input starts again in the field that the last conversation ended in.
constexpr runtime::FieldId kHelpKeyField = 1;

enum FieldOptionCommand : std::int16_t {
    kDisplayOptions = static_cast<std::int16_t>(MenuCommand::DisplayOptions),
    kInputOptions = static_cast<std::int16_t>(MenuCommand::InputOptions),
    kDataOptions = static_cast<std::int16_t>(MenuCommand::DataOptions),
    kValueOptions = static_cast<std::int16_t>(MenuCommand::ValueOptions),
    kSupportOptions = static_cast<std::int16_t>(MenuCommand::SupportOptions),
};

/// The dialog's answer at a place of its table.
char& AnswerAt(OptionDialog& dialog, const OptionDialogTable& table, std::size_t row) {
    return dialog.values()[table.answers[row].at];
}

/// Stores the changed answers; a number beyond what its attribute holds, or a text that the block has no
/// room for, is not stored, and the user is told.
void StoreOrTell(const OptionDialog& dialog, const OptionDialogTable& table, OptionSubject& subject) {
    dialog.store(table.answers, subject, "Field options", "The texts do not fit the field");
}

/// Opens the dialog on the object's answers, over the work panel as it now stands.
void Open(OptionDialog& dialog, const OptionDialogTable& table, OptionSubject& subject) {
    RedisplayWorkPanel();
    dialog.show(table.answers, subject);
}

/// F2 or F3 on a colour or font answer: there is nothing to pick from yet, so the answer only turns 'y'
/// where the object already has one.
KeyCode RunGivenAnswerDialog(const OptionDialogTable& table, ObjectBlock& block, std::size_t colorRow,
                             std::optional<std::size_t> fontRow) {
    ObjectSubject subject(block);
    OptionDialog dialog(table.panel, table.valueLength, table.stateLength);
    Open(dialog, table, subject);
    const KeyCode pressed = dialog.converseUntilEnd(table.answers, subject, colorRow, fontRow);
    dialog.close();
    if (pressed == key::kEnter) StoreOrTell(dialog, table, subject);
    return pressed;
}

// The data options: each flag enables the number behind it.
constexpr std::size_t kDataFlagRows[] = {0, 2, 4, 6};

void ShowDataNumber(OptionDialog& dialog, const OptionDialogTable& table, std::size_t flagRow, bool isSet,
                    bool reset) {
    const Answer& number = table.answers[flagRow + 1];
    const std::span<char> digits = dialog.values().subspan(number.at, number.width);
    if (!isSet)
        std::ranges::fill(digits, ' ');
    else if (reset)
        std::ranges::fill(digits, '0');
    // The states follow the fields: each number is the field behind its flag. A number without its flag is
    // greyed, which the runtime shows disabled.
    dialog.states()[flagRow + 1] = isSet ? kPlainState : kGreyedState;
}

/// The numbers of the flags that are not set are blank and disabled.
void ShowDataStates(OptionDialog& dialog, const OptionDialogTable& table) {
    for (const std::size_t row : kDataFlagRows)
        ShowDataNumber(dialog, table, row, AnswerAt(dialog, table, row) == kYes, false);
    dialog.keepShown();
}

/// A number counts only while its flag is set: a cleared flag's number stays as stored.
void KeepNumbersOfClearedFlags(OptionDialog& dialog, const OptionDialogTable& table) {
    for (const std::size_t row : kDataFlagRows) {
        if (AnswerAt(dialog, table, row) == kYes) continue;
        const Answer& number = table.answers[row + 1];
        std::ranges::copy(dialog.shown().subspan(number.at, number.width),
                          dialog.values().begin() + number.at);
    }
}

/// The flag of the field that the selection came from, if it is one.
std::optional<std::size_t> FlagRowOfTab(std::int16_t tab) {
    for (const std::size_t row : kDataFlagRows) {
        if (tab == static_cast<std::int16_t>(row + 1)) return row;
    }
    return std::nullopt;
}

// The support options: the help key is captured by pressing it.
KeyCode ConverseSupport(OptionDialog& dialog, const OptionDialogTable& table) {
    for (;;) {
        const KeyCode pressed = dialog.converse();
        if (pressed == key::kEnter || pressed == key::kEscape) return pressed;
        const std::optional<runtime::FieldPlace> field = dialog.keyField();
        if (pressed == key::kF2 && field && field->id == kHelpKeyField) {
            const Answer& helpKey = table.answers[0];
            CaptureKeyCode(table.panel, kHelpKeyField, dialog.values(), helpKey.at);
            dialog.startIn(kHelpKeyField);
        }
    }
}

// Groups: the colour answer stands for the current colour of a group that colours its current member, and
// for the colour of the others.
constexpr std::size_t kGroupNameRow = 0;
constexpr std::size_t kGroupSelectRow = 1;
constexpr std::size_t kGroupColorRow = 3;
constexpr std::int16_t kGivenGroupColor = 2;

bool ColorsCurrentMember(GroupSelectType type) {
    return type == GroupSelectType::ColorIfCurrent || type == GroupSelectType::ColorContiguous ||
           type == GroupSelectType::ColorHold;
}

runtime::ColorNumber& ChosenGroupColor(GroupAttributes& group) {
    return ColorsCurrentMember(group.selectType) ? group.focusColor : group.color;
}

void ShowGroupOwnAnswers(OptionDialog& dialog, const OptionDialogTable& table, const GroupAttributes& group) {
    const Answer& name = table.answers[kGroupNameRow];
    std::string shown(reinterpret_cast<const char*>(&group.name), name.width);
    std::ranges::replace(shown, '\0', ' ');
    common::CopyPadded(dialog.values().subspan(name.at, name.width), shown);
    GroupAttributes copy = group;
    AnswerAt(dialog, table, kGroupColorRow) = ChosenGroupColor(copy) != 0 ? kYes : kNo;
    dialog.keepShown();
}

void StoreGroupOwnAnswers(OptionDialog& dialog, const OptionDialogTable& table, GroupAttributes& group) {
    const Answer& name = table.answers[kGroupNameRow];
    if (AnswerChanged(name, dialog.values(), dialog.shown())) {
        const std::string_view typed = AnswerText(name, dialog.values());
        const auto bytes = common::BytesOf(group.name);
        if (static_cast<unsigned char>(typed.front()) <= ' ')
            std::ranges::fill(bytes, 0);
        else
            common::CopyClipped(bytes, common::AsBytes(typed));
    }
    if (!AnswerChanged(table.answers[kGroupColorRow], dialog.values(), dialog.shown()) &&
        !AnswerChanged(table.answers[kGroupSelectRow], dialog.values(), dialog.shown()))
        return;
    const runtime::ColorNumber value = group.focusColor != 0 ? group.focusColor : group.color;
    const bool given = AnswerAt(dialog, table, kGroupColorRow) == kYes;
    group.focusColor = 0;
    group.color = 0;
    if (given) ChosenGroupColor(group) = value != 0 ? value : kGivenGroupColor;
}

/// The object's definition as its block holds it, without the room behind its texts.
std::span<const std::uint8_t> DefinitionIn(const ObjectBlock& block) {
    const runtime::Record record = block.record();
    const std::size_t end = record.offsetOf(runtime::Part::Variable) + block.textsLength();
    return common::Slice(record.bytes(), runtime::kWordSize, end - runtime::kWordSize);
}

/// Whether a dialog left the object's block as it was: then there is nothing to store.
bool IsUnchanged(const ObjectBlock& block, const ObjectBlock& kept) {
    return std::ranges::equal(DefinitionIn(block), DefinitionIn(kept));
}

void TellChangeDoesNotFit() {
    EditorMessageBox("The change does not fit the panel", "Options", {.icon = BoxIcon::Exclamation});
}

/// Stores the object again in place of the one just deleted. A panel that has no room for it as changed
/// gets it back as it was, and the user is told: a refused change loses nothing.
bool StoreAgain(FunctionCode set, ObjectBlock& block, const ObjectBlock& kept) {
    if (runtime::CallFunctionQuiet(set, block.data()) == Result::Ok) return true;
    block = kept;
    static_cast<void>(runtime::CallFunctionQuiet(set, block.data()));
    TellChangeDoesNotFit();
    return false;
}

constexpr std::string_view kGroupOptionsTitle = "Group options";

constexpr std::string_view kRepeatOptionsTitle = "Repeat group options";

/// After a change of select type to or from "no member" the group collects its members anew. Answers
/// whether the panel took the change.
bool StoreGroup(ObjectBlock& block, const ObjectBlock& kept, GroupSelectType before) {
    if (!HoldsWholeGroup(kept, kGroupOptionsTitle)) return false;
    auto& layout = block.numbersAs<GroupLayout>();
    const GroupSelectType after = block.lettersAs<GroupAttributes>().selectType;
    const bool membersChange =
        after != before && (before == GroupSelectType::NoMember || after == GroupSelectType::NoMember);
    Issue(FunctionCode::DisplayWindow);
    SelectWorkWindow();
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::DeleteGroup, block.data()));
    if (membersChange) {
        layout.memberCount = 0;
        static_cast<void>(block.setText(runtime::kMemberListText, ""));
    }
    const std::int16_t id = layout.id;
    if (!StoreAgain(FunctionCode::SetGroupDef, block, kept)) return false;
    if (membersChange && before == GroupSelectType::NoMember) RefreshGroupMembers(id);
    Editor().modified = true;
    return true;
}

bool StoreRepeatGroup(ObjectBlock& block, const ObjectBlock& kept) {
    if (!HoldsWholeRepeat(kept, kRepeatOptionsTitle)) return false;
    SelectWorkWindow();
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::DeleteRepeatGroup, block.data()));
    const bool stored = StoreAgain(FunctionCode::SetRepeatGroupDef, block, kept);
    Issue(FunctionCode::DisplayWindow);
    if (stored) Editor().modified = true;
    return stored;
}

/// Stores a changed object as `store` does, under an undo snapshot that is withdrawn when the panel has no
/// room for the change; an object left as it was is not stored, and spends no undo level.
template <typename Store>
void StoreChange(ObjectBlock& block, const ObjectBlock& kept, const Store& store) {
    if (IsUnchanged(block, kept)) return;
    TakeProvisionalSnapshot();
    if (!store()) WithdrawProvisionalSnapshot();
}

/// A static is stored again in place of itself; `kept` is the object as it was before its dialog. A field
/// that the panel has no room for as changed is refused by the runtime, which keeps the one it has. Answers
/// whether it was stored.
bool StoreFieldOrStatic(bool isStatic, const ObjectBlock& kept) {
    ObjectBlocks& blocks = CurrentObjectBlocks();
    SelectWorkWindow();
    bool stored = true;
    if (isStatic) {
        static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::DeleteStatic, blocks.statics.data()));
        stored = StoreAgain(FunctionCode::SetStaticDef, blocks.statics, kept);
    } else if (runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, blocks.field.data()) != Result::Ok) {
        stored = false;
        TellChangeDoesNotFit();
    }
    Issue(FunctionCode::DisplayWindow);
    if (stored) Editor().modified = true;
    static_cast<void>(LoadCurrentObject());
    AfterObjectChanged();
    return stored;
}

void FieldOptionsRefused(std::string_view text) {
    EditorMessageBox(text, "Field options", {.icon = BoxIcon::Exclamation});
}

KeyCode RunFieldOption(std::int16_t command) {
    switch (command) {
        case kInputOptions: return EditFieldInputOptions();
        case kDataOptions: return EditFieldDataOptions();
        case kValueOptions: return EditFieldValues();
        case kSupportOptions: return EditFieldSupportOptions();
        default: return key::kEscape;
    }
}

/// The group or repeat group at the design cursor, on a member or beside one, made current.
bool CursorIsOn(ObjectCode kind) {
    const EditorState& editor = Editor();
    const ObjectRef object = EnclosingGroup(kind, editor.cursorRow, editor.cursorColumn);
    if (object.code != kind) return false;
    MakeObjectCurrent(object);
    return LoadCurrentObject();
}

}  // namespace

KeyCode EditFieldDisplayOptions() {
    const bool isStatic = CurrentObject().code == kStaticObject;
    ObjectBlocks& blocks = CurrentObjectBlocks();
    return RunGivenAnswerDialog(isStatic ? StaticDisplayTable() : FieldDisplayTable(),
                                isStatic ? blocks.statics : blocks.field, 0, 1);
}

KeyCode EditFieldInputOptions() {
    constexpr std::size_t kCurrentColorRow = 6;
    return RunGivenAnswerDialog(FieldInputTable(), CurrentObjectBlocks().field, kCurrentColorRow,
                                std::nullopt);
}

KeyCode EditFieldDataOptions() {
    const OptionDialogTable& table = FieldDataTable();
    ObjectSubject subject(CurrentObjectBlocks().field);
    OptionDialog dialog(table.panel, table.valueLength, table.stateLength);
    Open(dialog, table, subject);
    ShowDataStates(dialog, table);
    KeyCode pressed = 0;
    for (;;) {
        pressed = dialog.converse();
        if (pressed == key::kEnter || pressed == key::kEscape) break;
        const std::optional<std::size_t> flag = FlagRowOfTab(dialog.record().ended.tabNumber);
        if (pressed != runtime::event::kSelectionChanged || !flag) continue;
        ShowDataNumber(dialog, table, *flag, AnswerAt(dialog, table, *flag) == kYes, true);
    }
    dialog.close();
    if (pressed != key::kEnter) return pressed;
    KeepNumbersOfClearedFlags(dialog, table);
    StoreOrTell(dialog, table, subject);
    return pressed;
}

KeyCode EditFieldSupportOptions() {
    const OptionDialogTable& table = FieldSupportTable();
    ObjectSubject subject(CurrentObjectBlocks().field);
    OptionDialog dialog(table.panel, table.valueLength, table.stateLength);
    Open(dialog, table, subject);
    const KeyCode pressed = ConverseSupport(dialog, table);
    dialog.close();
    if (pressed == key::kEnter) StoreOrTell(dialog, table, subject);
    return pressed;
}

KeyCode EditGroupOptions() {
    const OptionDialogTable& table = GroupTable();
    ObjectBlock& block = CurrentObjectBlocks().group;
    auto& group = block.lettersAs<GroupAttributes>();
    ObjectSubject subject(block);
    OptionDialog dialog(table.panel, table.valueLength, table.stateLength);
    Open(dialog, table, subject);
    ShowGroupOwnAnswers(dialog, table, group);
    KeyCode pressed = 0;
    do {
        pressed = dialog.converse();
    } while (pressed != key::kEnter && pressed != key::kF3 && pressed != key::kEscape);
    dialog.close();
    if (pressed == key::kEscape) return pressed;
    // Sized, a group that its block holds only in part would be stored again from it: it is neither changed
    // nor sized, and the user is told once.
    if (pressed == key::kF3 && !HoldsWholeGroup(block, kGroupOptionsTitle)) return key::kEscape;
    const GroupSelectType before = group.selectType;
    const ObjectBlock kept = block;
    // The colour goes into the byte that the new select type reads.
    StoreOrTell(dialog, table, subject);
    StoreGroupOwnAnswers(dialog, table, group);
    StoreChange(block, kept, [&] { return StoreGroup(block, kept, before); });
    return pressed;
}

KeyCode EditRepeatGroupOptions() {
    const OptionDialogTable& table = RepeatGroupTable();
    ObjectBlock& block = CurrentObjectBlocks().repeat;
    ObjectSubject subject(block);
    OptionDialog dialog(table.panel, table.valueLength, table.stateLength);
    Open(dialog, table, subject);
    KeyCode pressed = 0;
    do {
        pressed = dialog.converse();
    } while (pressed != key::kEnter && pressed != key::kF2 && pressed != key::kEscape);
    dialog.close();
    if (pressed == key::kEscape) return pressed;
    // Sized, a repeat group that its block holds only in part would be stored again from it.
    if (pressed == key::kF2 && !HoldsWholeRepeat(block, kRepeatOptionsTitle)) return key::kEscape;
    const ObjectBlock kept = block;
    StoreOrTell(dialog, table, subject);
    StoreChange(block, kept, [&] { return StoreRepeatGroup(block, kept); });
    return pressed;
}

void FieldOptionsCommand(std::int16_t command) {
    const std::int16_t object = CurrentObject().code;
    if (object == kPanelObject || object < kStaticObject) {
        FieldOptionsRefused("Cursor must be positioned on a field");
        return;
    }
    const bool isStatic = object == kStaticObject;
    if (isStatic && command != kDisplayOptions) {
        FieldOptionsRefused("Cursor must be positioned on a non-static field");
        return;
    }
    if (!LoadCurrentObject()) return;
    // The values dialog stores its own answers, and takes its own snapshot when it changes them.
    if (command == kValueOptions) {
        static_cast<void>(EditFieldValues());
        return;
    }
    ObjectBlocks& blocks = CurrentObjectBlocks();
    ObjectBlock& block = isStatic ? blocks.statics : blocks.field;
    const ObjectBlock kept = block;
    const KeyCode pressed = command == kDisplayOptions ? EditFieldDisplayOptions() : RunFieldOption(command);
    // Only an accepted dialog that changed the object stores it, and spends the undo level.
    if (pressed == key::kEnter) StoreChange(block, kept, [&] { return StoreFieldOrStatic(isStatic, kept); });
}

namespace {

/// The group or repeat group shows its frame for sizing, with the design cursor on its first cell.
void SizeCurrentGroup() {
    ShowCurrentObjectFrame();
    const std::optional<ObjectArea> area = AreaOf(CurrentObject());
    if (!area) return;
    EditorState& editor = Editor();
    editor.cursorRow = area->row;
    editor.cursorColumn = area->column;
}

}  // namespace

void GroupCommand() {
    if (!CursorIsOn(kGroupObject)) {
        const BoxAnswer answer = EditorMessageBox("Cursor is not within a group - create a new one?", "Group",
                                                  {.icon = BoxIcon::Question, .buttons = BoxButtons::YesNo});
        if (answer == BoxAnswer::Yes) static_cast<void>(RunObjectCommand(kInsertGroupCommand));
        return;
    }
    const KeyCode pressed = EditGroupOptions();
    if (pressed != key::kEnter && pressed != key::kF3) return;
    static_cast<void>(LoadCurrentObject());
    AfterObjectChanged();
    if (pressed == key::kF3) SizeCurrentGroup();
}

void RepeatGroupCommand() {
    if (RefuseRepeatInToolbar()) return;
    if (!CursorIsOn(kRepeatGroupObject)) {
        const BoxAnswer answer =
            EditorMessageBox("Cursor is not within a repeat group - create a new one?", "Repeat group",
                             {.icon = BoxIcon::Question, .buttons = BoxButtons::YesNo});
        if (answer == BoxAnswer::Yes) static_cast<void>(RunObjectCommand(kInsertRepeatGroupCommand));
        return;
    }
    const KeyCode pressed = EditRepeatGroupOptions();
    if (pressed != key::kEnter && pressed != key::kF2) return;
    static_cast<void>(LoadCurrentObject());
    AfterObjectChanged();
    if (pressed == key::kF2) SizeCurrentGroup();
}

}  // namespace editor
