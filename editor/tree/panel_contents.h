// What the object tree and the panel list show of a panel: its description and the texts of its objects,
// read from its definition as a panel file stores it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "runtime/core/calls/parameter_block.h"

namespace editor {

/// The description as the tree shows it: at most 80 characters, or "No description".
std::string DescriptionItem(std::string_view description);

/// The objects of a panel in the order of its sections, as the tree lists them.
struct PanelObjects {
    struct Item {
        std::string text;
        /// A static is found by its cell, the others by their id.
        std::int16_t id;
        std::int16_t row;
        std::int16_t column;
    };
    std::vector<Item> statics, fields, groups, repeatGroups;
};

/// Of a definition as `load-panel` and a panel file hold it. Nothing for a menu or a damaged one.
std::optional<std::string> DescriptionOf(common::ConstBytes definition);
PanelObjects ObjectsOf(common::ConstBytes definition);

/// A panel member of the current panel file, with its description.
struct ListedPanel {
    runtime::Name name;
    std::string description;
};

/// The panels of the current file, menus and toolbars left out, at most `limit` of them. Each member is read
/// whole, so that a description is never cut by the length of a listing.
std::vector<ListedPanel> ListPanels(std::size_t limit);

/// Whether a panel of the current file other than `panel` names `menu` as its menu.
bool OtherPanelNamesMenu(const runtime::Name& menu, const runtime::Name& panel);

/// The stored definition of a member of the current file; nothing when there is none.
std::optional<common::ByteBuffer> StoredDefinition(const runtime::Name& name);

}  // namespace editor
