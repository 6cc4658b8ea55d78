// The adapter in the runtime's place for it.
#include "runtime/core/seams/screen_adapter.h"
#include "screenadapter/cell_attribute.h"
#include "screenadapter/commands.h"
#include "screenadapter/key_lists.h"
#include "screenadapter/scrolled_list.h"
#include "screenadapter/window_steps.h"

namespace runtime::adapter {

void QsaEntry(ParameterBlock parameters) {
    screenadapter::RunCommand(parameters);
}

void QsaSetControlKeys(ParameterBlock keys) {
    screenadapter::SetControlKeys(reinterpret_cast<const KeyCode*>(keys.address()));
}

void QsaSetCancelKeys(ParameterBlock keys) {
    screenadapter::SetCancelKeys(reinterpret_cast<const KeyCode*>(keys.address()));
}

Result QsaSubCommand(ParameterBlock block) {
    return screenadapter::CarryOutWindowStep(block);
}

KeyVerdict QsaKeyFlags(KeyCode key, bool cancelCheck) {
    const screenadapter::KeyFlags flags = screenadapter::FlagsOfKey(key, cancelCheck);
    return {.decides = flags.decides, .returns = flags.returns, .cancels = flags.cancels};
}

common::Bytes QsaRepeatRowBuffer(Field field, int slotIndex) {
    return screenadapter::RowInBuffers(field, slotIndex);
}

std::uint8_t QsaCellAttribute(Field field, std::uint8_t found, int tableIndex, AttributeKind kind) {
    return screenadapter::CellAttribute(field, found, tableIndex, kind);
}

}  // namespace runtime::adapter
