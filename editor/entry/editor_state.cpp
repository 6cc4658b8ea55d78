#include "editor/entry/editor_state.h"

#include "common/padded_text.h"
#include "runtime/core/base/options.h"

namespace editor {

EditorState& Editor() {
    // The blocks are large, and live as long as the process.
    static EditorState* const state = new EditorState;
    return *state;
}

bool DesignsPrintedForms() {
    constexpr char kFormPrinterInitial = 'V';
    const std::string prefix = runtime::GetRuntimePrefix();
    return !prefix.empty() && common::UpperCaseChar(prefix.front()) == kFormPrinterInitial;
}

}  // namespace editor
