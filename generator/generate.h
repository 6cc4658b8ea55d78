// The code generator's entry: writes source for the runtime's current panel, as a template says.
//
// The editor calls it for the panel in its work window, once the user has chosen a template:
//
//     generator::TemplateName() = chosen;             // what the template dialog gave
//     generator::GenerateFromTemplate(host);          // host: messages, questions, progress
#pragma once

#include <string>

#include "generator/template/template_run.h"

namespace generator {

/// The template of the next run: "pld.cbx" until it is changed. It is kept while the library is loaded.
std::string& TemplateName();

/// One run on the runtime's current panel. First the program area is laid out afresh: each field's item
/// takes the length that its picture describes, and the offsets and numbers follow from those. Answers 0,
/// or -1 when there is no current panel or the template cannot be opened (the host has been told).
int GenerateFromTemplate(Host& host);

/// Tells and asks through the runtime's own message box, and shows no progress.
class MessageBoxHost : public Host {
public:
    void tell(std::string_view text, std::string_view title) override;
    bool ask(std::string_view text, std::string_view title) override;
    void showProgress(std::string_view, int) override {}
};

}  // namespace generator
