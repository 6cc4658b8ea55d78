#include "runtime/core/seams/display/controls.h"

namespace runtime::display {

void CreateEditControl(Field) {}
void CreatePushButton(Field, std::string_view) {}
void CreateCheckRadioButton(Field, std::string_view) {}
void CreateListControl(Field, std::string_view) {}
void CreateComboControl(Field, std::string_view) {}
void CreateScrollBarControl(Field) {}
void DestroyFieldControl(Field) {}
void ResizeFieldControl(Field) {}
void RepaintFieldControl(Field) {}
void RefreshEditControl(Field) {}
void SetFieldControlState(Field, ControlState) {}
void FocusFieldControl(Field) {}
void FocusPanelWindow() {}
void SetFieldControlText(Field, std::string_view) {}

std::string GetControlText(Field) {
    return {};
}

std::optional<std::string> GetFieldControlText(Field) {
    return {};
}

void SetEditSelection(Field, TextSelection) {}

TextSelection GetEditSelection(Field) {
    return {};
}

void SetButtonCaption(Field, std::string_view) {}
void SetDefaultButtonStyle(Field, bool) {}
void SetFieldCheckState(Field, bool) {}
void FillListBox(Field, std::string_view) {}
void FillComboBox(Field, std::string_view) {}
void SetComboValue(Field, std::string_view) {}
void FillFileListBox(Field, std::string_view, bool) {}
void SelectListItem(Field, std::string_view) {}
void SelectListString(Field, std::string_view) {}

std::string GetListSelection(Field) {
    return {};
}

void SetListMultiSelection(Field, std::string_view) {}

std::string GetListMultiSelection(Field) {
    return {};
}

void SelectAllListItems(Field) {}

void SetScrollPosition(Field, int) {}
void NotifyCustomControl(Field) {}

}  // namespace runtime::display
