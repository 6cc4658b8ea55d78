// The editor's requests of the tree control in "$treewin", through `set-control-property` and
// `get-control-property`. Each selects the tree window first.
#pragma once

#include <optional>
#include <string>

#include "treecontrol/tree_block.h"

namespace editor {

using treecontrol::InsertPlace;
using treecontrol::TreeRequest;

/// True when the control did it; false when it has no such item, or there is no control.
bool TreeSet(TreeRequest request, int argument, std::string_view text = {});

bool TreeInsert(std::string_view text, InsertPlace place);
bool TreeGoToLevel(int level);
bool TreeSelectPlace(int place);
bool TreeDeleteSelected();

struct TreeItem {
    std::string text;
    /// The place among its siblings, or the level.
    int number;
};

/// Nothing when no item is selected, and when the window has no tree control (a runtime without the
/// library): the editor then takes the tree as empty.
std::optional<TreeItem> TreeGet(TreeRequest request);

}  // namespace editor
