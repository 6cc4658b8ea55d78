// The one runtime that the printer works through: the stand-alone runtime library, the editor's library,
// or the runtime built into this library. Every runtime call of the printer goes through `CallRuntime`.
#pragma once

#include <string_view>

#include "runtime/core/calls/dispatcher.h"
#include "runtime/core/calls/function_code.h"

namespace printer {

inline constexpr char kStandAloneLetter = 'k';
inline constexpr char kEditorLetter = 'p';
inline constexpr char kBuiltInLetter = 0;

/// Sends the code through the bound entry, binding the stand-alone runtime first when nothing is bound.
/// Answers the block's return word afterwards.
int CallRuntime(runtime::FunctionCode code, void* block);

/// Binds the library by file name, or the built-in runtime for an empty name. A library that cannot be
/// loaded, or lacks the runtime's entry, is shown as "Required dll missing" and leaves the binding as it
/// was; then the answer is 1.
int BindRuntime(std::string_view libraryName);

/// Frees a loaded library, leaving nothing bound; without one, ends the built-in runtime's session.
void UnbindRuntime();

/// The first letter of the library last chosen; `kBuiltInLetter` for the built-in runtime.
char RuntimeLetter();
bool IsBuiltInRuntimeBound();

/// The entry of the built-in runtime, for the calls that go to it whatever is bound.
int CallBuiltInRuntime(const std::int16_t* code, void* block);

/// Set by the initialising call or the options; never cleared.
void SetMethodMode();
bool IsMethodMode();

/// Shows a task-modal message titled "Error".
void ShowErrorBox(const char* text);

}  // namespace printer
