// How the panel editor sees and steers the runtime that it runs on. In a library without the editor,
// every hook does nothing and gives the first answer that its comment names.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "runtime/core/records/groups.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/records/static_item.h"

namespace runtime::hooks {

/// Serves `run-panel-editor`: `Failed`, or the editor's result.
Result RunPanelEditor(ParameterBlock block);

/// False; in the editor's library, true while the editor is at work. It makes the runtime show panels
/// as they are stored: not scaled, not translated, with printer escapes as text, F10 for the menu bar and
/// the program's "?SAV" mode laid aside.
bool IsEditorBuild();

enum class PreviewColorPart : char { Foreground = 'f', Background = 'b' };

/// Null, or the part of the colour being previewed as colour 6. The display's cache in it is cleared.
const ColorSpec* PreviewColorHook(PreviewColorPart part);

/// Nothing, or the font record being previewed as font -2.
Record PreviewFontHook();

/// The hooks below are called after an item is stored, or before it is deleted.
enum class TreeChange { Changed = 0, Added = 1, Deleted = 100 };

void TreeStaticChanged(StaticItem item, TreeChange change);
void TreeFieldChanged(Field field, TreeChange change);
void TreeGroupChanged(Group group, TreeChange change);
void TreeRepeatChanged(RepeatGroup group, TreeChange change);

enum class PropertyVerdict { Set = 0, AppliedByEditor = 1, SetAndTell = 2 };

/// Asked before `set-property` changes anything. After `SetAndTell`, `EditorPropertySet` follows.
PropertyVerdict EditorPropertyChanged(ParameterBlock block);
void EditorPropertySet();

/// The panel header that `get-property` reads: `stored` itself, or the editor's working copy, which
/// stays valid until `ReleaseEditorObjectCopies`.
Record EditorObjectCopies(Record stored);
void ReleaseEditorObjectCopies();

/// Called when a panel has been read from a file, and before one is written, with the bytes of its
/// properties that are kept for the editor.
void PanelReadHook(std::span<std::uint8_t, kPanelHookDataLength> hookData);
void PanelWriteHook(std::span<std::uint8_t, kPanelHookDataLength> hookData);

/// Stops the media of the current window: those of one kind, or all for `DataType::Any`. True when the
/// area of a field of that kind is to be drawn again: it shows no player's window that covers it.
bool StopMediaSlots(DataType kind);

/// Plays, holds or stops the medium that a field names.
void PlayMediaField(Field field, std::string_view value);

/// Points at which the editor's library may step in. Nothing happens at them in the other libraries.
/// The window layer has registered its window classes; the form printer has bound its runtime.
void ClassesRegisteredHook();
/// A display of panels is over: that of a conversation, of a parent window, or of rows of a repeat group.
void EndDisplayUpdate();
/// A window procedure of the runtime, or a callback of the system that it gave, is about to handle a message.
void WindowMessageHook();
/// A list of fonts is about to be filled, or a combo box made.
void ControlSetupHook();
/// The window layer is shutting down: its media are to stop. Later, its pools have been freed.
void MediaShutdownHook();
void PoolsFreedHook();

/// A panel window's notice from a medium that it plays: the message's two values. True when it was
/// handled; else the system's default handling follows.
bool OnMciNotify(std::uintptr_t first, std::intptr_t second);

/// Nothing, or the pane above or below `pane` whose border with it the mouse may drag from inside it.
Window SplitterNeighbourOf(Window pane);

}  // namespace runtime::hooks
