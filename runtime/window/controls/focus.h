// The focus among the controls. The rest is declared by the display's seam.
#pragma once

namespace runtime::display {

/// True while the runtime moves the focus to a control. Windows clicks a radio button that gains it.
bool IsRuntimeMovingFocus();

/// Closes the list of the current field, if that is a combo box which has the input.
void CloseComboDropDown();

}  // namespace runtime::display
