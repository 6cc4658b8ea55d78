/*
 * Holds the single working copy of the converse records that conversations share. Binding loads
 * the caller's bytes into it, and the end of a conversation copies it back to the caller and, when
 * nested, reinstates what was bound before.
 */
#include "runtime/core/converse/converse_block.h"

namespace runtime {
namespace {

struct BoundBlock {
    ConverseRecord record;
    PanelControlRecord control;
    bool isBound;
    int conversations;
} state;

void Bind(common::Bytes record, common::Bytes control) {
    state.record = common::Load<ConverseRecord>(record);
    state.control = common::Load<PanelControlRecord>(control);
    state.isBound = true;
}

}  // namespace

ConverseRecord& BoundRecord() {
    return state.record;
}

PanelControlRecord& BoundControl() {
    return state.control;
}

void BindConverseBlock(ParameterBlock block) {
    Bind(AreaOf(block, ConverseArea::Record), AreaOf(block, ConverseArea::Control));
}

void DropConverseBinding() {
    if (state.conversations == 0) state = {};
}

bool HasConverseBinding() {
    return state.isBound;
}

int ConversationDepth() {
    return state.conversations;
}

bool IsConversing() {
    return state.conversations > 0;
}

ConverseBinding::ConverseBinding(common::Bytes record, common::Bytes control)
    : record_(record), control_(control) {
    // The outer records are already saved by then: the default member initialisers run before this
    // body.
    Bind(record, control);
    ++state.conversations;
}

ConverseBinding::~ConverseBinding() {
    // The caller's areas must outlive this object, and may be shorter than the records.
    common::CopyClipped(record_, common::BytesOf(state.record));
    common::CopyClipped(control_, common::BytesOf(state.control));
    // The outermost conversation leaves its records readable. From depth 2 the count falls to 1,
    // and the outer records return.
    if (--state.conversations == 0) return;
    state.record = outerRecord_;
    state.control = outerControl_;
}

}  // namespace runtime
