// The display: the child controls of fields, in the current window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/records/field.h"

namespace runtime::display {

/// These store the new control's handle in the field's head.
void CreateEditControl(Field field);
void CreatePushButton(Field field, std::string_view caption);
void CreateCheckRadioButton(Field field, std::string_view caption);
void CreateListControl(Field field, std::string_view items);
void CreateComboControl(Field field, std::string_view items);
void CreateScrollBarControl(Field field);

void DestroyFieldControl(Field field);
void ResizeFieldControl(Field field);
void RepaintFieldControl(Field field);

/// Repaints at once an edit control that is multi-line or justified.
void RefreshEditControl(Field field);

enum class ControlState { Normal, Disabled, ReadOnly, Hidden };
void SetFieldControlState(Field field, ControlState state);

void FocusFieldControl(Field field);
void FocusPanelWindow();

/// Texts are in ANSI, both ways.
void SetFieldControlText(Field field, std::string_view text);
std::string GetControlText(Field field);

/// The text of an edit control or combo box; nothing for an edit control that the user has not changed.
std::optional<std::string> GetFieldControlText(Field field);

struct TextSelection {
    /// As a length: nothing is selected, and the caret goes to the start. A length of 0 leaves the caret
    /// alone.
    static constexpr int kCaretOnly = -1;

    int start;
    int length;
};
void SetEditSelection(Field field, TextSelection selection);
TextSelection GetEditSelection(Field field);

void SetButtonCaption(Field field, std::string_view caption);
void SetDefaultButtonStyle(Field field, bool isDefault);
void SetFieldCheckState(Field field, bool checked);

/// The items lie one after another, each of the field's item length.
void FillListBox(Field field, std::string_view items);
void FillComboBox(Field field, std::string_view items);
void SetComboValue(Field field, std::string_view value);

/// Lists the files that match a pattern, or those of a directory whose path is empty or ends with a
/// backslash. With `directories`, the directories and drives in their place.
void FillFileListBox(Field field, std::string_view path, bool directories);

/// Selects the entry that shows this item; none for an empty one.
void SelectListItem(Field field, std::string_view item);
/// Selects the first entry that begins with the text, in either case.
void SelectListString(Field field, std::string_view text);

/// The selected entry, cut to the item length; empty for none. In a list of directories that is a bare
/// name, "..", or a drive's letter and ':'.
std::string GetListSelection(Field field);

/// These two take and answer the selected items one after another. A blank one ends them.
void SetListMultiSelection(Field field, std::string_view items);
std::string GetListMultiSelection(Field field);
void SelectAllListItems(Field field);

/// The height in pixels that a combo box takes, if option "?ALN" had it measured; else 0.
int GetComboBoxHeight();

inline constexpr int kLastScrollPosition = 100;
/// From 0 to that.
void SetScrollPosition(Field field, int position);

/// Loads the image into the cache, or makes the custom control, that `value` names.
void LoadFieldImage(Field field, std::string_view value);
void DrawImageField(Field field, std::string_view value, bool pressed);
/// Hatches the field's area, where it has no image to show.
void DrawImagePlaceholder(Field field);
void UnloadImageByName(std::string_view name);

/// Tells a custom control that input in its field has ended.
void NotifyCustomControl(Field field);

/// Passes an event that ends the conversation on to its control's library, which may change the field's
/// id and fill `data`. True when the library has handled it.
bool SendCustomControlEvent(FieldId& word, int event, common::Bytes data);

enum class ControlRequest { SetProperty, GetProperty };

/// Hands a caller's block, whole, to the library of the field's custom control, which answers in the
/// block's first word; that is the answer. 0 for a field that has no library.
std::int16_t PassBlockToCustomControl(Field field, ControlRequest request, std::uint8_t* block);

}  // namespace runtime::display
