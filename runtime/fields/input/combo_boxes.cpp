/*
 * A repaint refreshes the combo box's frame, value and state.
 */
#include "runtime/fields/input/combo_boxes.h"

#include "runtime/core/repeat/repeat_display.h"
#include "runtime/core/seams/display/controls.h"
#include "runtime/fields/drawing/field_drawing.h"
#include "runtime/fields/drawing/field_state.h"
#include "runtime/fields/editing/pending_edit.h"

namespace runtime {

void DisplayComboField(Field field, std::string_view value) {
    DrawControlFrame(field);
    // While repeat rows are being shown, the value replaces even pending text, as the control may
    // by then stand for another row.
    if (!IsEditPending(field) || IsShowingRepeatRows()) display::SetComboValue(field, value);
    UpdateControlState(field);
    if (!field.state().has(FieldState::Displayed)) display::RefreshEditControl(field);
}

}  // namespace runtime
