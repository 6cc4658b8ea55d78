// The object tree in "$treewin": the panels of the user's panel file and, for a panel opened in it, its
// statics, fields, groups and repeat groups. Choosing an item selects that object; dragging a panel onto the
// design surface opens it.
#pragma once

#include <optional>
#include <string_view>

#include "editor/calls/blocks.h"

namespace editor {

/// The handler of "$treewin" in the event loop.
void RunObjectTree();

/// F3 in the tree and the property list: the toolbar becomes the edited panel, its window the active one.
/// False when the panel has no toolbar, and nothing changes.
bool SwitchToToolbarPanel();

/// Rebuilds the tree with the panels of the user's panel file, and puts the designed panel's item in place.
void FillPanelList();

enum class TreeSync : char {
    /// Records the panel's item, adding one when the tree lacks it.
    Open = 'o',
    /// Replaces the panel's item with one as the file stores it, not opened.
    Closed = 'c',
    /// Removes the panel's item.
    Drop = 'd',
};

/// Keeps one panel's item in step with the file and the work window.
void SyncPanelInTree(const Name& panel, TreeSync sync);

/// Under the designed panel's item: 1 its description, 2 to 5 the headings of its objects.
enum class TreeChild : std::int16_t {
    Description = 1,
    Statics = 2,
    Fields = 3,
    Groups = 4,
    RepeatGroups = 5
};

/// Changes one item under the designed panel's item: deletes the one at `place`, or inserts `text` there.
/// Objects change only while their heading is open in the tree.
void UpdateTreeItem(bool deletes, std::string_view text, int place, TreeChild child);

/// What a drag from the tree brought to the design surface.
struct TreeDrop {
    enum class Kind { Nothing, Object, Panel };
    Kind kind = Kind::Nothing;
    /// The panel to open, for a panel.
    Name panel{""};
};

/// Whether something dragged from the tree waits to be dropped.
bool IsTreeDragPending();

/// Finishes a drag from the tree at a cell of the edited panel, and forgets it: a dragged object is pasted
/// there from the clipboard file; a dragged panel is handed back, to be opened.
TreeDrop TakeTreeDrop(std::int16_t row, std::int16_t column);

}  // namespace editor
