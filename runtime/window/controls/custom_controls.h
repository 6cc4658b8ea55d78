// Custom controls: image fields whose value names a control file, made and run by a library that the
// file's extension chooses.
#pragma once

#include <windows.h>

#include <string_view>

#include "runtime/core/records/field.h"

namespace runtime::display {

/// Has the field's library make its control, once, unless that is done already.
void LoadCustomControl(Field field, std::string_view value);

/// Gives the control a value that waits for it, and shows it.
void DrawCustomControl(Field field, std::string_view value);

/// A message 0x0360 to a panel window, for the library that was used last.
inline constexpr UINT kControlNoticeMessage = 0x0360;
void ForwardControlNotice(HWND window, LPARAM parameter);

/// Tells every library that it is about to go, and frees it. Their controls must be gone by then.
void UnloadCustomControlLibraries();

}  // namespace runtime::display
