// The user's panel file and the commands on its panels: open or create the file, start a new panel, name
// and save the edited one, and ask whether to save before it is left.
#pragma once

#include <string>

#include "editor/calls/blocks.h"

namespace editor {

enum class FileOpening { Open, Failed };

/// The editor's own panel file, whose panels are its windows and dialogs. Says so in a box when it
/// cannot be opened.
FileOpening OpenEditorPanelFile();

/// Makes the editor's own file current again after the user's, so that its dialogs are found.
void ReopenEditorPanelFile();

/// When no user file is open: fail, or let the user pick one to open, or one to save into.
enum class WhenNoFile { Fail, PickToOpen, PickToSaveInto };

/// Makes the user's panel file current, for writing; offers to create it when it does not exist.
FileOpening OpenPanelFileForWrite(WhenNoFile whenNoFile = WhenNoFile::Fail);

/// Closes the user's panel file, if one is open, and opens the one named in its place. On failure no
/// user file is open. Either way the editor's own file is current afterwards.
FileOpening MakeUserPanelFile(const std::string& name);

/// Creates the panel file, which then is the user's, as `MakeUserPanelFile` opens one.
FileOpening CreateUserPanelFile(const std::string& name);

/// Closes the user's panel file, if one is open.
void CloseUserPanelFile();

/// Whether the user's panel file holds a member of this name, of any kind. The user's file is current
/// afterwards, when it could be opened.
bool UserFileHas(const Name& name);

enum class PanelChoice : std::int16_t {
    /// The panel named `EditedPanelName`, or a new one of that name when the file has none.
    Named = 0,
    /// One that the user picks from the file.
    Open = 21,
    New = 22,
};

/// Puts another panel into the work window.
void NewOrOpenPanel(PanelChoice choice);

/// How a dialog or a question ended: the keys that end them.
enum class DialogEnd : std::int16_t { Accepted = 0, Cancelled = 27 };

/// Asks whether to save the changed panel before it is left, and saves it if so. Accepted when the work
/// may go; the panel stays marked as changed until another one takes its place.
DialogEnd ConfirmExitPanel();

enum class SaveKind { Save, SaveAs };

/// Lists the panels of the user's file for the user to pick one, or type its name.
DialogEnd ChoosePanelToOpen(Name& name);

/// Deletes the edited panel and its menu from the file, when the user is sure, and starts a new panel.
void DeletePanel();

enum class Written { Yes, No };

/// Writes the edited panel into the user's file under `name`, with its own header values. A new one is a
/// copy of the work panel, which then takes the copy's place.
Written WritePanel(const Name& name, bool isNew);

/// Cancelled when the user cancels, or when the panel could not be written: it then stays marked as
/// changed.
[[nodiscard]] DialogEnd SavePanelCommand(SaveKind kind);

}  // namespace editor
