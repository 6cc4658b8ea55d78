// The code generator's entry: writes source for the runtime's current panel, as a template says.
//
// The editor calls it for the panel in its work window, once the user has chosen a template:
//
//     generator::SetTemplateName(dialogValue);        // the entry field of the template dialog
//     generator::GenerateFromTemplate(host);          // host: messages, questions, progress
#pragma once

#include <optional>
#include <string>

#include "generator/template/template_run.h"
#include "runtime/core/calls/parameter_block.h"

namespace generator {

/// The template of the next run: "pld.cbx" until it is changed. It is kept while the library is loaded.
std::string& TemplateName();

/// Takes the name from a dialog's value: without trailing blanks and zero bytes, at most 259 characters.
void SetTemplateName(std::string_view dialogValue);

/// The values of a progress panel: the target's name in 12 characters, then the line count in 4 digits.
std::string ProgressValues(std::string_view target, int lineCount);

/// For a program that generates without the editor: loads the panel from the current panel file into a
/// window of its own that shows nothing, with the menu that the panel names, and makes it current. False
/// when the window cannot be opened or the panel cannot be loaded.
bool LoadStoredPanel(const runtime::Name& panel);

/// One run on the runtime's current panel. First the program area is laid out afresh: each field's item
/// takes the length that its picture describes, and the offsets and numbers follow from those. Answers 0,
/// or -1 when there is no current panel, or when the template cannot be opened (the host has been told).
int GenerateFromTemplate(Host& host);

/// The same with a model of the caller's, such as a `RuntimePanelModel` that finds the toolbar panel in its
/// own way, and the panel's file when that is not the runtime's current one.
int GenerateFromTemplate(Host& host, PanelModel& model,
                         const std::optional<std::string>& panelFileName = std::nullopt);

}  // namespace generator
