// One turn of the message loop. It takes the keys that the panel handles away from the field's control.
#pragma once

#include <windows.h>

#include "common/custom_control.h"
#include "runtime/core/records/field.h"

namespace runtime::display {

/// What decides where a key goes, taken when a wait begins.
struct FieldContext {
    /// Receives the keys that are taken away. Null takes none away.
    HWND window = nullptr;
    /// `Drawn` too when no field has the input.
    ControlType kind = ControlType::Drawn;
    Protection protection = Protection::None;
    Usage usage = Usage::Default;
    DataType dataType = DataType::Any;
};

/// That of the current window and field.
FieldContext SaveFieldContext();

/// Handles the next message. False when there is nothing to do. The quit message is dropped.
bool PumpMessage(const FieldContext& context);

/// Hides the window until the next message step, so that it is painted whole.
void HideUntilNextStep(HWND window);

/// Whether Backspace or Delete has gone down in an edit control since this was last asked.
bool TakeEditDeleteKey();

using common::custom_control::PanelNotice;

}  // namespace runtime::display
