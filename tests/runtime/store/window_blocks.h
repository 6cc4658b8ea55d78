// Calls that the tests of windows and of panels share.
#pragma once

#include "tests/runtime/items/item_blocks.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/runtime/support/scripted_windows.h"

namespace runtime {

using Strings = std::vector<std::string>;

// Returns the runtime's result code. Tests add up several of these and expect 0, or the number of
// calls that should fail with 1.
inline int Call(FunctionCode code, Name name = {}) {
    return support::LinkedRuntime().callWithName(code, name);
}

inline Block WindowBlock(const WindowState& state, const WindowDefinition& definition,
                         const std::string& title = "", std::optional<std::size_t> room = {}) {
    return {TextOf(state), TextOf(definition), {title}, room};
}

// The size is fixed at 40 by 10, and a parent id of 0 opens a window that is nobody's child.
inline int Open(Name name, WindowId parentId = 0) {
    return WindowBlock({.parentId = parentId, .width = 40, .height = 10}, {.name = name})
        .call(FunctionCode::OpenWindow);
}

// The state is left at zero, so size, place and title have to come from the panel.
inline int OpenFromPanel(Name panel) {
    return WindowBlock({}, {.panelName = panel}).call(FunctionCode::OpenWindow);
}

/// In the order of the list, each as "name:id".
inline Strings WindowNames() {
    Strings names;
    for (const Window window : OpenWindows()) {
        names.push_back(std::string(window.definition().name.trimmed()) + ':' + std::to_string(window.id()));
    }
    return names;
}

// Throws away the window requests collected so far, so that a test sees only those it causes
// itself.
inline void Compile(const std::string& source) {
    support::CompilePanels(support::LinkedRuntime(), source);
    support::TakeWindowRequests();
}

}  // namespace runtime
