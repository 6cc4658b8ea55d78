/*
 * Sends requests to the tree control and brings its answers back, both in a TreeControlBlock. The
 * changing requests all go through TreeSet, while TreeGet reads the answer from the block it sent.
 * Both leave the tree window selected, so a caller that works in another window must select that
 * again.
 */
#include "editor/tree/tree_requests.h"

#include "editor/calls/runtime_calls.h"
#include "editor/entry/names.h"

namespace editor {
namespace {

using treecontrol::TreeControlBlock;

/// A control always answers a get with its own argument word; this one stays when there is none.
constexpr std::int16_t kUnanswered = -32768;

// The argument is narrowed to 16 bits, so callers must keep it within that range.
TreeControlBlock BlockFor(TreeRequest request, int argument, std::string_view text) {
    TreeControlBlock block;
    block.request = request;
    block.argument = static_cast<std::int16_t>(argument);
    common::CopyPadded(block.text, text);
    return block;
}

}  // namespace

bool TreeSet(TreeRequest request, int argument, std::string_view text) {
    TreeControlBlock block = BlockFor(request, argument, text);
    IssueWithName(FunctionCode::SelectWindow, names::kTreeWindow);
    return Call(FunctionCode::SetControlProperty, block) == Result::Ok;
}

bool TreeInsert(std::string_view text, InsertPlace place) {
    return TreeSet(TreeRequest::Insert, static_cast<int>(place), text);
}

bool TreeGoToLevel(int level) {
    return TreeSet(TreeRequest::GoToLevel, level);
}

bool TreeSelectPlace(int place) {
    return TreeSet(TreeRequest::SelectPlace, place);
}

bool TreeDeleteSelected() {
    return TreeSet(TreeRequest::Delete, 0);
}

std::optional<TreeItem> TreeGet(TreeRequest request) {
    TreeControlBlock block = BlockFor(request, kUnanswered, "");
    IssueWithName(FunctionCode::SelectWindow, names::kTreeWindow);
    // A successful call alone is not enough: an argument word still at -32768 means that nothing
    // answered.
    if (Call(FunctionCode::GetControlProperty, block) != Result::Ok || block.argument == kUnanswered)
        return std::nullopt;
    // The text field has a fixed width, so its trailing blanks are dropped; an item of blanks
    // alone comes back with an empty text.
    std::string text(block.text.data(), block.text.size());
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return TreeItem{text, block.argument};
}

}  // namespace editor
