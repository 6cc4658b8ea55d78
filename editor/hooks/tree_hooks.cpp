#include "editor/hooks/tree_hooks.h"

#include <algorithm>
#include <functional>

#include "editor/entry/editor_state.h"
#include "editor/tree/object_tree.h"
#include "editor/tree/panel_contents.h"
#include "runtime/core/records/current.h"

namespace editor {
namespace {

using runtime::hooks::TreeChange;

/// Whether the object belongs to the designed panel as the work window shows it.
bool IsOfDesignedPanel(runtime::Panel panel) {
    const EditorState& editor = Editor();
    return editor.running && editor.editedPanel == editor.designedPanel && panel &&
           panel.name() == editor.designedPanel && runtime::CurrentWindow().id() == editor.workWindowId;
}

using ItemsOf = std::function<const std::vector<PanelObjects::Item>&(const PanelObjects&)>;
using IsTheObject = std::function<bool(const PanelObjects::Item&)>;

/// The object's place among those that the tree lists under its heading, and its item there.
void UpdateItem(runtime::Panel panel, TreeChange change, TreeChild child, const ItemsOf& itemsOf,
                const IsTheObject& isTheObject) {
    if (change == TreeChange::Changed || !IsOfDesignedPanel(panel)) return;
    // The tree's requests go to its own window; the runtime's caller goes on with what it had current.
    const runtime::CurrentObjectsKeeper keeper;
    const PanelObjects objects = ObjectsOf(panel.definition());
    const std::vector<PanelObjects::Item>& items = itemsOf(objects);
    const auto found = std::ranges::find_if(items, isTheObject);
    if (found == items.end()) return;
    const int place = static_cast<int>(found - items.begin()) + 1;
    UpdateTreeItem(change == TreeChange::Deleted, found->text, place, child);
}

}  // namespace

void StaticStoredOrDeleted(runtime::StaticItem item, TreeChange change) {
    if (!item) return;
    const runtime::StaticLayout layout = item.layout();
    UpdateItem(
        item.panel(), change, TreeChild::Statics,
        [](const PanelObjects& objects) -> const auto& { return objects.statics; },
        [&](const PanelObjects::Item& each) {
            return each.row == layout.row && each.column == layout.column;
        });
}

void FieldStoredOrDeleted(runtime::Field field, TreeChange change) {
    // The copies of a repeat group's member in its later rows are not listed.
    if (!field || field.isCopy()) return;
    UpdateItem(
        field.panel(), change, TreeChild::Fields,
        [](const PanelObjects& objects) -> const auto& { return objects.fields; },
        [&](const PanelObjects::Item& each) { return each.id == field.id(); });
}

void GroupStoredOrDeleted(runtime::Group group, TreeChange change) {
    if (!group) return;
    UpdateItem(
        group.panel(), change, TreeChild::Groups,
        [](const PanelObjects& objects) -> const auto& { return objects.groups; },
        [&](const PanelObjects::Item& each) { return each.id == group.id(); });
}

void RepeatGroupStoredOrDeleted(runtime::RepeatGroup group, TreeChange change) {
    if (!group) return;
    UpdateItem(
        group.panel(), change, TreeChild::RepeatGroups,
        [](const PanelObjects& objects) -> const auto& { return objects.repeatGroups; },
        [&](const PanelObjects::Item& each) { return each.id == group.id(); });
}

}  // namespace editor
