// The display: the system's clipboard, its dialogs for fonts, colours and files, and the programs that it
// starts. Without a display the clipboard is never there, and the dialogs and programs do nothing.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/records/record.h"

namespace runtime::display {

/// Fails when the clipboard cannot be had.
Result CopyTextToClipboard(std::string_view text);

/// Copies as much of the clipboard's text as `area` holds to its start, and answers how much that was.
/// Nothing when the clipboard cannot be had or holds no text; `area` is then left alone.
std::optional<std::size_t> PasteTextFromClipboard(common::Bytes area);

/// Fails when the system reports that the program could not be started.
Result RunProgram(const std::string& commandLine);

/// These fail when option "?CDB" switches the system's dialogs off. A cancelled dialog succeeds, and
/// leaves its record as it was.

/// A font record of the program's: on a choice, its measures, its style and its face's name.
Result ChooseFontDialog(Record font);

/// A colour record of the program's: the first of its two colours that is of kind '?' takes the choice.
Result ChooseColorDialog(Record color);

enum class FileDialogTitle : char { New = 'n', SaveAs = 'a', InNameArea = 't' };

enum class FileDialogFlag : std::uint8_t {
    ShortPath = 0x01,
    KeepDirectory = 0x02,
    /// Else the name area holds a pattern such as "*.TXT".
    InitialName = 0x04,
};

struct FileDialogOptions {
    /// Any letter that is not a `FileDialogTitle` leaves the system's own title.
    char title;
    std::uint8_t flags;

    bool has(FileDialogFlag flag) const { return (flags & static_cast<std::uint8_t>(flag)) != 0; }
};
static_assert(sizeof(FileDialogOptions) == 2);

/// On a choice the name area holds the file's path, blank padded; when the dialog is cancelled it holds
/// zero bytes only. With `InNameArea` the title is the second half of the area, and the name the first.
Result SelectFilesDialog(FileDialogOptions options, common::Bytes nameArea);

/// The system's dialog for finding a text, which stays open while the program goes on; its "find next"
/// ends the conversation under way with `event::kFind`. The block is a `FindBlock`: a command at 0 or
/// more opens the dialog if it is not open; `kCloseFindDialog` closes it; any other, while it is open,
/// copies its text into the text area that follows, blank padded.
void FindTextDialog(common::Bytes block);

inline constexpr std::int16_t kCloseFindDialog = -1;
/// Asks the open dialog for its text.
inline constexpr std::int16_t kReadFindText = -2;

#pragma pack(push, 1)

/// The text area of `capacity` bytes follows.
struct FindBlock {
    std::int16_t command;
    std::int16_t capacity;
};

#pragma pack(pop)

}  // namespace runtime::display
