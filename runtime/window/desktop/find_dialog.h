// The system's modeless dialog for finding a text, which the form printer's preview offers. Its "find
// next" ends the converse wait with `event::kFind`.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include "common/bytes.h"

namespace runtime::display {

/// `FindBlock` command: at 0 or more opens the dialog if it is not open; at -1 closes it; anything else,
/// while it is open, copies its text into the text area, blank padded.
inline constexpr std::int16_t kCloseFindDialog = -1;

#pragma pack(push, 1)

/// The text area of `capacity` bytes follows.
struct FindBlock {
    std::int16_t command;
    std::int16_t capacity;
};

#pragma pack(pop)

/// The block, with as many bytes behind it as it says.
void FindTextDialog(common::Bytes block);

/// The message that the dialog sends its owner.
UINT FindDialogMessage();

void OnFindNotify(const FINDREPLACEA& request);

/// Whether the dialog took the message, which is then not to be dispatched.
bool IsFindDialogMessage(MSG& message);

}  // namespace runtime::display
