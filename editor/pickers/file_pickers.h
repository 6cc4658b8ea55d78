// The editor's questions for file names: the system's open dialog where it may be used, or the editor's
// own panels "$filelis" and "$newfile".
#pragma once

#include <string>
#include <string_view>

#include "editor/commands/panel_file.h"
#include "editor/dialogs/dialog_values.h"
#include "runtime/core/base/key_codes.h"

namespace editor {

enum class PickMode : unsigned {
    /// The chosen file becomes the user's panel file.
    PanelFile = 0,
    /// Only the name is given back.
    NameOnly = 1,
    /// The system's dialog is titled "Save As".
    SaveAs = 2,
    /// The system's dialog leaves the current directory as it is.
    KeepDirectory = 4,
};

constexpr PickMode operator|(PickMode left, PickMode right) {
    return static_cast<PickMode>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

/// Asks for an existing file with this extension. Accepted with the name in `name`; cancelled with `name`
/// as it was.
DialogEnd PickFile(std::string& name, std::string_view extension, PickMode mode);

/// Asks for the name of a new panel file and creates it, or opens an existing one that the user accepts.
DialogEnd NewFileDialog();

enum class SearchPathCheck { Found, NotFound };

/// Whether the directory (the first `directoryLength` characters of the name) is one of option "?DIR"'s,
/// compared whole and regardless of case. Says so in a box when it is not.
SearchPathCheck CheckSearchPath(std::string_view name, std::size_t directoryLength);

/// One step of the editor's own file list: follows what the user did in the field of tab number `tab`
/// before the wait ended with `ending`. A directory typed or chosen gets its final "\" and lists the name's
/// files there; a name with "*" or "?" lists its files; a plain name with Enter, or Enter in the file list,
/// chooses. Answers the file chosen, or nothing to wait again.
std::string FollowFileListInput(FileListValues& values, runtime::KeyCode ending, std::int16_t tab,
                                const std::string& directoryBefore);

/// The same comparison without the box: `directory` is in the ";"-separated list.
bool IsSearchPathDirectory(std::string_view directory, std::string_view searchPath);

}  // namespace editor
