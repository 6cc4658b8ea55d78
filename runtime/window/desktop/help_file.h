// The program's help file, shown by the system's help viewer.
#pragma once

namespace runtime::display {

/// Closes the viewer if help was shown.
void CloseHelpFile();

}  // namespace runtime::display
