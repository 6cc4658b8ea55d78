// The focus among the controls. The rest is declared by the display's seam.
#pragma once

namespace runtime::display {

/// Windows clicks a radio button that gains the focus. Whether the runtime has caused such a click since
/// this was last asked.
bool TakeRadioFocusClick();

/// Closes the list of the current field, if that is a combo box which has the input.
void CloseComboDropDown();

/// The frame of `ShowControlFocusFrame` is out of sight while the application is inactive.
void OnApplicationActivate(bool active);

}  // namespace runtime::display
