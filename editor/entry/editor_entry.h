// Starting the editor, handing control back to the program that called it, and ending it.
#pragma once

#include "editor/entry/call_block.h"
#include "runtime/core/calls/result.h"

namespace editor {

/// The body of `run-panel-editor`: 0, or 2 when the editor cannot start because its own panel file
/// cannot be opened. The editor's windows stay open when the program gets control back for one of its
/// keys or menu ids, and are closed when the user exits.
runtime::Result RunPanelEditor(const CallBlock& caller);

/// Whether the editor is at work: from the call that starts or resumes it until it hands control back
/// or ends. The runtime then shows panels as the editor needs them; the program that called it keeps the
/// runtime's plain behaviour for its own calls.
bool IsEditorAtWork();

/// The stand-alone editor. The first argument, if any, names the panel file, the second a panel of it.
int EditorMain(int argc, char** argv);

}  // namespace editor
