#include "runtime/core/records/current.h"

namespace runtime {
namespace {

struct CurrentObjects {
    Window window;
    Panel panel;
    Field field;
} state;

}  // namespace

Window CurrentWindow() {
    return state.window ? state.window : Window();
}

Panel CurrentPanel() {
    return state.panel;
}

Field CurrentField() {
    return state.field;
}

bool SelectWindow(Window window) {
    if (!window) return false;
    state.window = window;
    return true;
}

void SelectPanel(Panel panel) {
    if (panel != state.panel) SelectNoField();
    state.panel = panel;
}

bool SelectField(FieldId id) {
    const Field field(state.panel, id);
    if (!field) return false;
    state.field = field;
    return true;
}

void SelectNoField() {
    state.field = {};
}

CurrentObjectsKeeper::~CurrentObjectsKeeper() {
    SelectWindow(window_);
    state.panel = panel_;
    state.field = field_;
}

}  // namespace runtime
