// The main window's "Generate COBOL" command: the template dialog, and a run of the code generator on the
// edited panel, with its progress shown in a panel of its own.
#pragma once

namespace editor {

/// Asks for the template and, when the user accepts, generates from it.
void GenerateCommand();

}  // namespace editor
