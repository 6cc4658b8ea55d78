// The display: the program's help file. Each operation answers false when there is no such file.
#pragma once

#include <string_view>

namespace runtime::display {

bool ShowHelpContents();

/// A keyword of the form "/name/keyword" names a help file of its own; "HELP_CONTENTS" is the contents.
/// Only its first 80 characters count, the marks and the name among them, and its trailing blanks do not.
bool ShowHelpTopic(std::string_view keyword);

/// While suppressed, help that names no file of its own shows nothing, as if the program had no help file.
/// The panel editor suppresses it while it tries a panel out.
void SuppressHelpFile(bool suppressed);

}  // namespace runtime::display
