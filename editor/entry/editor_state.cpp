#include "editor/entry/editor_state.h"

namespace editor {

EditorState& Editor() {
    // The blocks are large, and live as long as the process.
    static EditorState* const state = new EditorState;
    return *state;
}

}  // namespace editor
