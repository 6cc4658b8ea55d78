/*
 * Implements the runtime's control functions for tests by keeping a model of each control in
 * memory instead of drawing one. Creating a control resets the model of its field and sets the
 * field's handle; later calls read or change that model, and focus and unloaded images are noted
 * on the scripted screen. Tests reach the same models by field id to play the user or to check
 * what the runtime has set. Functions that would only affect the look of a control do nothing.
 */
#include "runtime/core/seams/display/controls.h"

#include <deque>

#include "runtime/core/records/current.h"
#include "runtime/core/seams/display/focus_marks.h"
#include "runtime/fields/pictures/text_helpers.h"
#include "runtime/fields/values/field_values.h"
#include "tests/runtime/support/scripted_screen.h"

using namespace runtime;
using support::Control;

namespace {

struct Controls {
    // Adding to the end of a deque leaves references to its elements valid, so a model can be held
    // while others are added. Entries are reset but not removed.
    std::deque<std::pair<Field, Control>> models;
} state;

// Adds an empty model for a field not seen before, so even a getter works on a field whose control
// was not created.
Control& ModelOf(Field field) {
    const auto found = std::ranges::find(state.models, field, &std::pair<Field, Control>::first);
    return found != state.models.end() ? found->second : state.models.emplace_back(field, Control()).second;
}

// Replaces the whole model, so no text, selection or state is left over from an earlier control.
// The field's id serves as the handle.
void Create(Field field, std::string_view caption = {}) {
    ModelOf(field) = {.text = std::string(caption)};
    field.head().controlHandle = field.id();
}

// Items lie end to end, each as wide as the field's display length: with a width of 3, "ab cde"
// gives "ab " and "cde". The width is at least 1 so that the loop moves on, and it stops as soon
// as only blanks are left.
std::vector<std::string> SplitItems(Field field, std::string_view items) {
    const std::size_t length = std::max<std::size_t>(FieldDisplayLength(field), 1);
    std::vector<std::string> split;
    for (; !common::Trimmed(items).empty(); items = SubText(items, length))
        split.push_back(Fitted(items, length));
    return split;
}

// Takes only the first match, so a repeated item is selected once, and without a match the
// selection stays as it was.
void SelectFirst(Field field, const auto& matches) {
    Control& list = ModelOf(field);
    const auto found = std::ranges::find_if(list.items, matches);
    if (found != list.items.end()) list.selectedItems.insert(found - list.items.begin());
}

}  // namespace

// The id is looked up on the panel that is current at the time of the call, so the same id can
// lead to different models.
Control& support::ControlOf(FieldId id) {
    return ModelOf(Field(CurrentPanel(), id));
}

namespace runtime::display {

void CreateEditControl(Field field) {
    Create(field);
}

void CreatePushButton(Field field, std::string_view caption) {
    Create(field, caption);
}

void CreateCheckRadioButton(Field field, std::string_view caption) {
    Create(field, caption);
}

void CreateListControl(Field field, std::string_view items) {
    // Has to come before the filling, since it resets the model and would drop the items.
    Create(field);
    FillListBox(field, items);
}

void CreateComboControl(Field field, std::string_view items) {
    CreateListControl(field, items);
}

void CreateScrollBarControl(Field field) {
    Create(field);
}

// Clears the handle too, so the field no longer appears to have a control.
void DestroyFieldControl(Field field) {
    ModelOf(field) = {};
    field.head().controlHandle = 0;
}

void ResizeFieldControl(Field) {}
void RepaintFieldControl(Field) {}
void RefreshEditControl(Field) {}

void SetFieldControlState(Field field, ControlState controlState) {
    ModelOf(field).state = controlState;
}

void FocusFieldControl(Field field) {
    support::TheScreen().focus = field.id();
}

// Focus 0 stands for the panel window itself rather than one of its fields.
void FocusPanelWindow() {
    support::TheScreen().focus = 0;
}

void MarkActiveFieldControl(Field) {}
void ShowControlFocusFrame(Field) {}
void HideControlFocusFrame(Field) {}
void ToggleFieldFocusFrame(Field) {}

void SetFieldControlText(Field field, std::string_view text) {
    ModelOf(field).text = common::Trimmed(text);
    // A text set by the runtime is no input, so the mark left by the user's typing is taken back.
    ModelOf(field).changedByUser = false;
}

std::string GetControlText(Field field) {
    return ModelOf(field).text;
}

// An edit field reports its text only after the user has changed it, and other types report it
// every time. An empty result thus means unchanged, not blank.
std::optional<std::string> GetFieldControlText(Field field) {
    const Control& control = ModelOf(field);
    return control.changedByUser || !field.is(ControlType::Edit) ? std::optional(control.text) : std::nullopt;
}

void SetEditSelection(Field field, TextSelection selection) {
    ModelOf(field).textSelection = selection;
}

TextSelection GetEditSelection(Field field) {
    return ModelOf(field).textSelection;
}

void SetButtonCaption(Field field, std::string_view caption) {
    ModelOf(field).text = caption;
}

void SetDefaultButtonStyle(Field field, bool isDefault) {
    ModelOf(field).isDefaultButton = isDefault;
}

void SetFieldCheckState(Field field, bool checked) {
    ModelOf(field).checked = checked;
}

void FillListBox(Field field, std::string_view items) {
    ModelOf(field).items = SplitItems(field, items);
    // The selection holds indexes, which would point at the wrong entries in the new list.
    ModelOf(field).selectedItems.clear();
}

void FillComboBox(Field field, std::string_view items) {
    FillListBox(field, items);
}

void SetComboValue(Field field, std::string_view value) {
    SetFieldControlText(field, value.substr(0, FieldDisplayLength(field)));
}

// Lists no files and only notes the path that was asked for, so tests do not depend on the disk.
void FillFileListBox(Field field, std::string_view path, bool) {
    FillListBox(field, {});
    ModelOf(field).listedPaths.emplace_back(path);
}

// Going through the multiple selection pads the item to the display length, which the comparison
// with whole stored items needs.
void SelectListItem(Field field, std::string_view item) {
    SetListMultiSelection(field, item);
}

// Compares only as much of each item as the text is long and ignores case, so "ab" finds "Abc".
void SelectListString(Field field, std::string_view text) {
    ModelOf(field).selectedItems.clear();
    SelectFirst(field, [text](std::string_view item) {
        return common::EqualsIgnoringCase(item.substr(0, text.size()), text);
    });
}

std::string GetListSelection(Field field) {
    const Control& list = ModelOf(field);
    return list.selectedItems.empty()
               ? ""
               : list.items[*list.selectedItems.begin()].substr(0, FieldDisplayLength(field));
}

void SetListMultiSelection(Field field, std::string_view items) {
    // Cleared once before the loop, so that the matches add up.
    ModelOf(field).selectedItems.clear();
    for (const std::string& wanted : SplitItems(field, items)) {
        SelectFirst(field, [&wanted](std::string_view item) { return item == wanted; });
    }
}

// Pads each item to the display length, the form in which the multiple selection takes its items.
std::string GetListMultiSelection(Field field) {
    const Control& list = ModelOf(field);
    std::string items;
    for (const std::size_t index : list.selectedItems)
        items += Fitted(list.items[index], FieldDisplayLength(field));
    return items;
}

void SelectAllListItems(Field field) {
    Control& list = ModelOf(field);
    for (std::size_t index = 0; index < list.items.size(); ++index) list.selectedItems.insert(index);
}

int GetComboBoxHeight() {
    return 0;
}

void SetScrollPosition(Field field, int position) {
    ModelOf(field).position = position;
}

void LoadFieldImage(Field, std::string_view) {}

// The model has no field for a pressed image, so this is kept as its checked state.
void DrawImageField(Field field, std::string_view value, bool pressed) {
    ModelOf(field).text = value;
    ModelOf(field).checked = pressed;
}

void DrawImagePlaceholder(Field) {}

void UnloadImageByName(std::string_view name) {
    support::TheScreen().unloadedImages.emplace_back(name);
}

void NotifyCustomControl(Field) {}
// False tells the caller that no custom control took the event.
bool SendCustomControlEvent(FieldId&, int, common::Bytes) {
    return false;
}

std::int16_t PassBlockToCustomControl(Field, ControlRequest, std::uint8_t*) {
    return 0;
}

}  // namespace runtime::display
