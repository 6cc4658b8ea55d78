#include "editor/calls/runtime_calls.h"

namespace editor {

Result Call(FunctionCode code) {
    runtime::ShortBlock block{};
    return Call(code, block);
}

Result CallWithName(FunctionCode code, const Name& name) {
    runtime::NameBlock block{.name = name};
    return Call(code, block);
}

}  // namespace editor
