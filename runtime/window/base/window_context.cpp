/*
 * Switches the core to another window for the length of a scope. The destructor restores the
 * current objects first, then the area flag, and last the font, which depends on the restored
 * field.
 */
#include "runtime/window/base/window_context.h"

#include "runtime/core/store/fonts.h"
#include "runtime/core/store/value_mode.h"
#include "runtime/core/store/windows/window_list.h"

namespace runtime::display {
namespace {

void WithdrawAreas(bool withdrawn) {
    common::Flags<ValueFlag> mode = ValueMode();
    mode.set(ValueFlag::AreasWithdrawn, withdrawn);
    SetValueMode(mode);
}

}  // namespace

WindowContext::WindowContext(Window window) {
    // With outer_ left empty, the destructor has nothing to undo.
    if (!window) return;
    outer_.emplace();
    if (window != CurrentWindow()) {
        SelectWindowWithPanel(window);
        // Set only when this context does the withdrawing, so a nested one does not end the
        // withdrawal of an outer one.
        withdrawsAreas_ = ValueMode().has(ValueFlag::AreasOnlyInConversation) && !AreCallerAreasWithdrawn();
        if (withdrawsAreas_) WithdrawAreas(true);
    }
    SelectNoField();
}

WindowContext::~WindowContext() {
    if (!outer_) return;
    outer_.reset();
    if (withdrawsAreas_) WithdrawAreas(false);

    // The field's editor goes on drawing in whatever font is selected.
    const Field field = CurrentField();
    if (field && field.is(ControlType::Drawn)) SelectItemFont(field.layout().fontId);
}

}  // namespace runtime::display
