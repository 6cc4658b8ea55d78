// The designed panel's toolbar: a panel of its own, shown in a window above the work window and edited on
// the same design surface. The panel's header names it, and it is saved with the panel under a member
// name of its own.
#pragma once

#include <cstdint>
#include <vector>

#include "editor/calls/blocks.h"
#include "editor/entry/editor_state.h"
#include "runtime/core/records/static_item.h"

namespace editor {

/// The toolbar's panel while it is edited: "$tbar000" for a new one, else its member name.
const Name& ToolbarPanelName();
void SetToolbarName(const Name& name);

/// Whether the designed panel has a toolbar now.
bool HasToolbar();

/// In pixels; 0 without a toolbar.
std::int16_t ToolbarHeight();

/// The height of the toolbar's panel as the runtime holds it, loaded into the hidden scratch window: 0 when
/// it cannot be loaded. The toolbar's own windows are left as they were.
std::int16_t ToolbarPanelHeight();

/// The rows of the screen window that the toolbar area and the splitter under it take; 0 without one.
std::int16_t ToolbarAreaRows();

/// Places the toolbar area and its splitter across the design area, `width` columns wide.
void PlaceToolbarArea(std::int16_t width);

enum class AfterCreating { EditToolbar, StayOnPanel };

/// The toolbar command: gives the panel a toolbar when it has none, then edits it or goes back to the
/// panel.
void CreateToolbarCommand(AfterCreating after);

/// Opens the toolbar's windows and puts the toolbar named by `ToolbarPanelName` in them: a new one with its
/// starting size, or the stored one as it was saved. The panel's header names it.
void CreateToolbar();

/// The remove command: the toolbar's windows close, and the panel's header names no toolbar.
void RemoveToolbar();

/// The panel's toolbar becomes the one named, at once: none for a blank name, a new one for "$tbar000",
/// else the stored toolbar panel of that name. One undo takes the whole change back.
void ChangeToolbar(const Name& name);

/// The toolbar as a copy kept for undo holds it: which toolbar it is, and its panel as the runtime holds it.
struct KeptToolbar {
    /// Tells one toolbar put in place from another, even of the same name.
    std::uint32_t generation = 0;
    bool present = false;
    Name name;
    std::vector<std::uint8_t> body;
    PanelSettings settings{};
};

KeptToolbar KeepToolbar();

/// Puts the kept toolbar, or none, back in place of the present one when another has taken its place
/// since it was kept. The panel's header is the caller's: it names the kept one already.
void PutToolbarBack(const KeptToolbar& kept);

/// Closes the toolbar's windows when another panel is loaded.
void CloseToolbarWindows();

/// The toolbar grows or shrinks by `delta` pixels, with its separator kept at its last row.
void ResizeToolbar(int delta);

enum class SeparatorChange { Store, Remove };

/// The line under the toolbar's items, at its last row. `lineFlags` keeps the line's flags across a
/// remove and a store; without it a new line is drawn flat on a toolbar of a colour of its own.
using LineFlags = common::Flags<runtime::StaticFlag>;
void ToolbarSeparator(SeparatorChange change, LineFlags* lineFlags = nullptr);

/// On save: the toolbar gets a free member name when it is new, on save-as or for a panel new to the file,
/// and the panel's header names it. False, after saying so when every name is taken, when it has none.
[[nodiscard]] bool NameToolbarForSave(bool renumber);

/// On save, after the panel: the toolbar is written under its name, its program areas following the
/// panel's.
/// False when the panel has a toolbar and it could not be written.
[[nodiscard]] bool SaveToolbar(bool isNew);

/// After a save that failed once the toolbar was written under a new member name, which the file then lost
/// again: the toolbar is named `name` again, as it was before the save.
void TakeBackToolbarName(const Name& name);

}  // namespace editor
