#include "editor/dialogs/file_names.h"

#include "common/padded_text.h"
#include "editor/dialogs/message_box.h"

namespace editor {

bool HasFileExtension(std::string_view name) {
    std::string_view used = common::Trimmed(name);
    // Only the file's own name counts: the directories before it may have full stops of their own.
    if (const std::size_t separator = used.find_last_of("\\/:"); separator != std::string_view::npos)
        used.remove_prefix(separator + 1);
    const std::size_t stop = used.find('.');
    return stop != std::string_view::npos && stop + 1 < used.size();
}

NameVerdict CheckFileExtension(std::string_view name) {
    if (HasFileExtension(name)) return NameVerdict::Accepted;
    const BoxStyle style{.icon = BoxIcon::Stop, .buttons = BoxButtons::Ok, .withCancel = true};
    const BoxAnswer answer =
        EditorMessageBox("File name with no extension may cause problems", "New file", style);
    return answer == BoxAnswer::Ok ? NameVerdict::Accepted : NameVerdict::Refused;
}

}  // namespace editor
