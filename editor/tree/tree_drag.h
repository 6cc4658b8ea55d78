// An object dragged out of the object tree: it is copied into the clipboard file from its panel, the
// designed one or one stored in the user's file, for the design surface to paste where it is dropped.
#pragma once

#include "editor/properties/current_object.h"
#include "editor/tree/panel_contents.h"
#include "runtime/core/calls/parameter_block.h"

namespace editor {

/// The object that a tree item names, by the object code of its heading.
ObjectChoice ObjectOfItem(std::int16_t code, const PanelObjects::Item& item);

/// Copies the object of the panel into the clipboard file, on its own. False when it could not be.
bool CopyTreeObject(const runtime::Name& panel, const ObjectChoice& object);

}  // namespace editor
