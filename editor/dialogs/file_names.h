// Questions about the names of files that the user gives the editor.
#pragma once

#include <string_view>

namespace editor {

/// Whether some full stop in the file's own name, after its directories, has a character after it before
/// the name's trailing blanks end.
bool HasFileExtension(std::string_view name);

enum class NameVerdict { Accepted, Refused };

/// Asks whether to go on with a name that has no extension; any other is accepted without a question.
NameVerdict CheckFileExtension(std::string_view name);

}  // namespace editor
