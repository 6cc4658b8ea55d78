// The one lookup of settings for the whole kit, and the runtime prefix that their keys begin with.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/base/file_layer.h"

namespace runtime {

/// The value of an option, never empty.
///
/// "?DBG" is sought under the key PLDDBG (with the prefix PLD): in the option text, then in the
/// options file, then in the environment. A name without "?" is read from the environment only.
/// "?CFG" is no setting but the options file itself: it is looked for, and the answer is the number of
/// its place in the file table, or "-1" when there is none.
std::optional<std::string> GetOption(std::string_view name);

/// The first character of the option's value.
std::optional<char> GetOptionLetter(std::string_view name);

/// Whether the option's value begins with '1'.
bool IsOptionOn(std::string_view name);

/// Replaces the option text, of which 512 bytes are kept.
void SetOptionText(std::string_view text);

/// The options file, which is looked for on first use and then stays open. Empty when there is none.
const File& OpenOptionFile();

/// Closes the options file, so that it is looked for again, and drops the option text.
void CloseOptionFile();

/// At most 254 characters of an environment variable.
std::optional<std::string> GetEnvironmentText(const std::string& name);

/// Three characters.
std::string GetRuntimePrefix();

/// Takes the first three characters as they are. An options file that is open stays in use.
void SetRuntimePrefix(std::string_view prefix);

std::string_view GetRuntimeVersion();

}  // namespace runtime
