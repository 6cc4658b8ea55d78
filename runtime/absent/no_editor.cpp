// Without the editor, a program that asks for it (code 65) is told that this library has none.
#include "runtime/core/seams/editor_hooks.h"

namespace runtime::hooks {

Result RunPanelEditor(ParameterBlock) {
    return Result::Failed;
}

}  // namespace runtime::hooks
