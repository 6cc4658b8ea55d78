/*
 * Runs the dialog for the range and discrete values of a field, which its definition holds as
 * slots of equal length in the runtime's form. EditFieldValues fills the dialog from the current
 * field's block, and after Enter converts the lines back into a copy, which replaces the block
 * only when both texts fit and one of them changed. The undo snapshot comes before the store, and
 * the object is loaded again after it. PickFieldForValues makes a picked field current for the
 * same edit and then puts the earlier selection back.
 */
#include "editor/objecttext/field_values.h"

#include <algorithm>
#include <cstdio>

#include "editor/calls/runtime_calls.h"
#include "editor/dialogs/dialog_values.h"
#include "editor/dialogs/message_box.h"
#include "editor/entry/editor_state.h"
#include "editor/objects/object_commands.h"
#include "editor/objects/panel_objects.h"
#include "editor/properties/current_object.h"
#include "editor/properties/field_range.h"
#include "editor/properties/object_blocks.h"
#include "editor/undo/undo.h"
#include "editor/windows/editor_windows.h"
#include "runtime/core/records/current.h"
#include "runtime/fields/pictures/de_editing.h"
#include "runtime/fields/pictures/formatting.h"
#include "runtime/fields/values/field_values.h"

namespace editor {
namespace {

using runtime::ControlType;
using runtime::FieldText;
using Values = FieldValuesDialogValues;

constexpr auto kRange = static_cast<std::size_t>(FieldText::Range);
constexpr auto kDiscreteValues = static_cast<std::size_t>(FieldText::DiscreteValues);

/// The field as the runtime holds it, whose format turns values from one form into the other.
runtime::FieldFormat FormatOfCurrentField() {
    // CurrentPanel depends on the selected window, so the work window is selected before the field
    // is looked up.
    SelectWorkWindow();
    return runtime::FormatOf(runtime::Field(runtime::CurrentPanel(), Editor().currentObject));
}

void Show(Values::Line& line, const runtime::FieldFormat& format, std::string_view stored) {
    common::CopyPadded(
        line, common::Trimmed(runtime::FormatForDisplay(format, stored, runtime::ValueForm::Runtime)));
}

/// An open bound shows as a blank line, which Enter stores as no bound again.
void ShowBound(Values::Line& line, const runtime::FieldFormat& format, std::string_view stored) {
    if (!IsOpenBound(stored)) Show(line, format, stored);
}

std::string_view Typed(const Values::Line& line) {
    return common::Trimmed(std::string_view(line.data(), line.size()));
}

std::string Stored(const runtime::FieldFormat& format, std::string_view typed) {
    return runtime::DeEditInput(format, typed, runtime::ValueForm::Runtime).value;
}

/// A box or image that sets a value needs a length to hold it.
void GiveValueLength(ObjectBlock& block) {
    runtime::FieldLayout& layout = FieldLayoutOf(block);
    const runtime::FieldAttributes& field = FieldAttributesOf(block);
    const bool isImageBox =
        field.controlType == ControlType::Image && (field.dataType == runtime::DataType::BitmapRadioButton ||
                                                    field.dataType == runtime::DataType::BitmapCheckBox);
    const bool isBox =
        field.controlType == ControlType::RadioButton || field.controlType == ControlType::CheckBox;
    if (!isBox && !isImageBox) return;
    // A field with both lengths set is left alone, so nothing is stored for it.
    if (layout.maximumLength != 0 && layout.programLength != 0) return;
    if (layout.maximumLength == 0) layout.maximumLength = 1;
    if (layout.programLength == 0) layout.programLength = 1;
    // Stored at once, because the caller next reads the format from the runtime's field and not
    // from this block.
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, block.data()));
    AfterObjectChanged();
}

void Fill(Values& values, const ObjectBlock& block, const runtime::FieldFormat& format, std::size_t length) {
    // Blanks every line first, so that an open bound or an unused value shows as an empty line.
    std::ranges::fill(common::AsChars(common::BytesOf(values)), ' ');
    const std::string_view range = block.text(kRange);
    // The low bound comes first and the high one right behind it: with a length of 5 they take
    // characters 0 to 4 and 5 to 9. A text shorter than both counts as no range.
    if (range.size() >= 2 * length) {
        ShowBound(values.low, format, range.substr(0, length));
        ShowBound(values.high, format, range.substr(length, length));
    }
    const std::string_view discrete = block.text(kDiscreteValues);
    // Only whole slots are shown: with a length of 4, a text of 10 characters fills two lines, as
    // a third would need 12. Values beyond the dialog's lines are not shown.
    for (std::size_t index = 0; index < Values::kValueCount && (index + 1) * length <= discrete.size();
         ++index)
        Show(values.values[index], format, discrete.substr(index * length, length));
}

/// The texts of the dialog, in the field's stored form. False when they do not fit the field's definition.
bool Store(const Values& values, ObjectBlock& block, const runtime::FieldFormat& format, std::size_t length) {
    // Whether a bound is blank is judged by the field's maximum length only, clipped to the line:
    // with a length of 6, the first 6 characters decide.
    const std::size_t shown = common::AsLength(FieldLayoutOf(block).maximumLength);
    const auto blank = [shown](const Values::Line& line) {
        return common::Trimmed(std::string_view(line.data(), std::min(shown, line.size()))).empty();
    };
    const auto bound = [&](const Values::Line& line) {
        return blank(line) ? std::nullopt : std::optional<std::string>(Stored(format, Typed(line)));
    };
    const std::string range = StoredRange(bound(values.low), bound(values.high), length);
    std::string discrete;
    for (const Values::Line& line : values.values) {
        // Empty lines are skipped and the values behind them close up: A, an empty line and B are
        // stored side by side, and fill the first two lines next time.
        if (line.front() == '\0' || Typed(line).empty()) continue;
        discrete += Stored(format, Typed(line));
    }
    // The range may already be set when the discrete values turn out not to fit, so the caller
    // passes a copy of its block.
    return block.setText(kRange, range) && block.setText(kDiscreteValues, discrete);
}

}  // namespace

runtime::KeyCode EditFieldValues() {
    // Only fields have codes above 0; the panel, statics and groups end here.
    if (Editor().currentObject <= 0) return 0;
    ObjectBlock& block = CurrentObjectBlocks().field;
    RedisplayWorkPanel();
    GiveValueLength(block);
    const runtime::FieldFormat format = FormatOfCurrentField();
    // The stored form of an empty input shows how long one value is, and this length cuts both
    // texts into slots. A length of 0 means that the format holds no values.
    const std::size_t length = Stored(format, "").size();
    if (length == 0) {
        EditorMessageBox("Current field format cannot accept values", "Values",
                         {.icon = BoxIcon::Exclamation});
        return 0;
    }

    DialogBlock<sizeof(Values)> dialog(names::kFieldValuesDialog);
    Values values{};
    Fill(values, block, format, length);
    common::CopyClipped(common::BytesOf(dialog.values), common::BytesOf(values));
    Issue(FunctionCode::ConversePanel, dialog);
    IssueWithName(FunctionCode::SelectWindow, names::kFieldValuesDialog);
    Issue(FunctionCode::CloseWindow);

    const runtime::KeyCode key = dialog.record.key;
    // With another key the typed lines are dropped, and the field's range and values stay as they
    // were.
    if (key != runtime::key::kEnter) return key;
    values = common::Load<Values>(common::BytesOf(dialog.values));
    // A range or a list that does not fit leaves the field as it was.
    ObjectBlock changed = block;
    if (!Store(values, changed, format, length)) {
        EditorMessageBox("The values do not fit the field", "Values", {.icon = BoxIcon::Exclamation});
        return key;
    }
    // Nothing to store, and no change to undo.
    if (changed.text(kRange) == block.text(kRange) &&
        changed.text(kDiscreteValues) == block.text(kDiscreteValues))
        return key;
    block = changed;
    // Taken while the runtime still holds the old range and values, as the store follows below.
    TakeUndoSnapshot();
    SelectWorkWindow();
    static_cast<void>(runtime::CallFunctionQuiet(FunctionCode::SetFieldDef, block.data()));
    static_cast<void>(LoadCurrentObject());
    AfterObjectChanged();
    return key;
}

runtime::KeyCode PickFieldForValues() {
    const std::optional<PickedCell> cell = PickPosition();
    if (!cell) return 0;
    const ObjectChoice picked = HitTestObject(cell->row, cell->column);
    // Leaves before anything is made current, so a pick of the panel, a static or a group keeps
    // the selection.
    if (picked.code <= 0) return 0;
    EditorState& editor = Editor();
    // The selection is kept both as an object choice and as the editor's own code, since either of
    // them may say that there was no object.
    const ObjectChoice before = CurrentObject();
    const std::int16_t beforeCode = editor.currentObject;
    MakeObjectCurrent(picked);
    const runtime::KeyCode key = EditFieldValues();
    if (beforeCode == kNoObject || before.code == kNoObject) {
        ForgetCurrentObject();
        // Set after ForgetCurrentObject, so that the earlier code stands whatever that call leaves
        // in it.
        editor.currentObject = beforeCode;
        // The list and the line no longer show the picked field, but the object current again.
        AfterObjectChanged();
    } else {
        MakeObjectCurrent(before);
    }
    return key;
}

}  // namespace editor
