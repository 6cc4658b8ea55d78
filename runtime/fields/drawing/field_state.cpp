#include "runtime/fields/drawing/field_state.h"

#include "runtime/fields/validation/protection.h"
#include "runtime/fields/values/caller_areas.h"

namespace runtime {
namespace {

using display::ControlState;

ControlState NotedState(Field field) {
    const common::Flags<FieldState> bits = field.state();
    if (!bits.has(FieldState::SpecialState)) return ControlState::Normal;
    if (bits.has(FieldState::Hidden)) return ControlState::Hidden;
    return bits.has(FieldState::ReadOnly) ? ControlState::ReadOnly : ControlState::Disabled;
}

void NoteState(Field field, ControlState state) {
    field.state().set(FieldState::SpecialState, state != ControlState::Normal);
    field.state().set(FieldState::Hidden, state == ControlState::Hidden);
    field.state().set(FieldState::ReadOnly, state == ControlState::ReadOnly);
}

ControlState StateByProtection(Field field) {
    switch (GetFieldProtection(field)) {
        case Protection::Greyed: return ControlState::Disabled;
        case Protection::Hidden: return ControlState::Hidden;
        case Protection::DisplayOnly:
        case Protection::Protected:
            return field.is(ControlType::Edit) ? ControlState::ReadOnly : ControlState::Normal;
        default: return ControlState::Normal;
    }
}

}  // namespace

ShownState FieldStateChange(Field field) {
    const ControlState before = NotedState(field);
    // Without the caller's areas, a field stays as the program last had it.
    const bool isFrozen = AreCallerAreasWithdrawn(field);
    const ControlState state = isFrozen && before != ControlState::Normal ? before : StateByProtection(field);
    if (!isFrozen) {
        NoteState(field, state);
        field.state().set(FieldState::Secure,
                          IsSecure(field) && field.attributes().protection != Protection::Secure);
    }
    // A control that has just been made is in the normal state, whatever the one before it was in.
    const bool isFresh = !field.state().has(FieldState::Displayed) && state != ControlState::Normal;
    return {state, isFresh || (state != before && !isFrozen)};
}

ShownState UpdateControlState(Field field) {
    const ShownState shown = FieldStateChange(field);
    if (shown.changed) display::SetFieldControlState(field, shown.state);
    return shown;
}

void RevealField(Field field) {
    if (!field.state().has(FieldState::Hidden)) return;
    NoteState(field, ControlState::Normal);
    if (field.head().controlHandle != 0 && field.state().has(FieldState::Displayed)) {
        display::SetFieldControlState(field, ControlState::Normal);
    } else {
        field.state().clear(FieldState::Displayed);
    }
}

void NoteGreyedButton(Field field) {
    field.panel().owner().definition().flags.set(WindowFlag::GreyedButtonDrawn);
}

}  // namespace runtime
