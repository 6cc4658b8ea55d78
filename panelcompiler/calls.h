// What a source comes to: the runtime calls that define its members.
#pragma once

#include <vector>

#include "panelcompiler/source.h"
#include "runtime/core/calls/function_code.h"
#include "runtime/core/calls/parameter_block.h"

namespace panelcompiler {

struct Call {
    /// The statement to blame if the runtime refuses.
    const Statement* cause;
    runtime::FunctionCode code;
    common::ByteBuffer block = common::ByteBuffer(sizeof(runtime::ShortBlock));
};

struct Member {
    runtime::Name name;
    /// They expect an empty window, and end by writing the member.
    std::vector<Call> calls;
    /// The window's, which decides how repeat groups are laid out. 0 is the default.
    std::int16_t cellWidth = 0;
    std::int16_t cellHeight = 0;
};

Member ReadPanel(Block& panel);
Member ReadMenu(Block& menu);

/// These define the font or colour and save its list.
std::vector<Call> ReadFont(Statement& statement);
std::vector<Call> ReadColor(Statement& statement);

}  // namespace panelcompiler
