#include "runtime/core/store/value_mode.h"

#include <optional>

#include "runtime/core/base/options.h"
#include "runtime/core/seams/editor_hooks.h"

namespace runtime {
namespace {

/// The program's mode. While the editor is at work its own calls have none, and the program's waits for
/// the editor to hand control back.
struct ValueModeState {
    std::optional<common::Flags<ValueFlag>> mode;
} state;

common::Flags<ValueFlag> ModeFromOptions() {
    switch (GetOptionLetter("?SAV").value_or('0')) {
        case '1': return {ValueFlag::KeepValues};
        case '2': return {ValueFlag::AreasOnlyInConversation, ValueFlag::AreasWithdrawn};
        default: return {};
    }
}

}  // namespace

common::Flags<ValueFlag> ValueMode() {
    if (hooks::IsEditorBuild()) return {};
    return state.mode.value_or(common::Flags<ValueFlag>{});
}

void SetValueMode(common::Flags<ValueFlag> mode) {
    if (!hooks::IsEditorBuild()) state.mode = mode;
}

void LoadValueMode() {
    if (!state.mode && !hooks::IsEditorBuild()) state.mode = ModeFromOptions();
}

void ResetValueMode() {
    state = {};
}

}  // namespace runtime
