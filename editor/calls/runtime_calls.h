// The editor's one road into the runtime: a function code and a block, without trace or prompt.
#pragma once

#include "editor/calls/blocks.h"
#include "runtime/core/calls/dispatcher.h"

namespace editor {

using runtime::FunctionCode;
using runtime::Result;

template <common::Packed Block>
Result Call(FunctionCode code, Block& block) {
    return runtime::CallFunctionQuiet(code, &block);
}

/// A code whose block is only the return-code word.
Result Call(FunctionCode code);

/// A code whose block names a window, a panel or a menu.
Result CallWithName(FunctionCode code, const Name& name);

/// For the calls whose answer the editor does not look at: a window that cannot be laid out or
/// redisplayed leaves nothing to undo, and the runtime has said so to no one but the editor.
template <common::Packed Block>
void Issue(FunctionCode code, Block& block) {
    static_cast<void>(Call(code, block));
}
inline void Issue(FunctionCode code) {
    static_cast<void>(Call(code));
}
inline void IssueWithName(FunctionCode code, const Name& name) {
    static_cast<void>(CallWithName(code, name));
}

}  // namespace editor
