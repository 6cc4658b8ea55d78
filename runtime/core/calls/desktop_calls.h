// The function codes that hand a request on to the desktop: the clipboard, its dialogs, and programs.
#pragma once

#include "runtime/core/calls/parameter_block.h"

namespace runtime {

/// `ClipboardBlock`: puts its text on the clipboard.
Result OnCopyToClipboard(ParameterBlock block);

/// `ClipboardBlock`: fills its text area from the clipboard, as far as the area's capacity goes, and sets
/// its text length. Without text on the clipboard the block is left as it was, and the call fails.
Result OnPasteFromClipboard(ParameterBlock block);

/// A font record, a colour record, and a `FileDialogBlock`. Each answers 1 only when the dialogs are
/// switched off.
Result OnAskForFont(ParameterBlock block);
Result OnAskForColor(ParameterBlock block);
Result OnAskForFile(ParameterBlock block);

/// `TextBlock`: a command line, which trailing blanks do not belong to.
Result OnRunProgram(ParameterBlock block);

}  // namespace runtime
