// What the window layer sets up before its first window, and keeps until the session ends.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "common/flags.h"

namespace runtime::display {

/// Of the library that this runtime is linked into. A process may hold several.
HINSTANCE ModuleHandle();

/// Eight hexadecimal digits that set this process's classes and events apart from another's.
std::string ProcessTag();

enum class WindowClass { Panel, Splitter, Label };

std::string ClassName(WindowClass kind);

/// Registers the classes and reads the options. False when that has been done already.
bool InitWindowLayer();
bool IsWindowLayerStarted();

/// Undoes that. No window of the classes should be left.
void StopWindowLayer();

/// Before version 4, controls are flat unless the 3-D library is there.
bool IsBeforeWindows4();
bool Is3DLibraryLoaded();

/// Does nothing without that library.
void SubclassFor3D(HWND control);

/// The digit that an option begins with, from 0 to `highest`; 0 when it begins with anything else or is not
/// set. Options of several switches add up their bits in it.
std::uint8_t OptionDigit(std::string_view name, int highest);

/// The bits of option "?EDT". With any of them, edit controls keep to their field's length and mask.
enum class EditOption : std::uint8_t {
    OverwriteWhileToggled = 0x01,
    OverwriteWhileUntoggled = 0x02,
    /// The clipboard keys stay with the edit control.
    ClipboardKeys = 0x04,
};
common::Flags<EditOption> EditOptions();

/// Option "?CHK": how many times a polling wait finds nothing before it gives up.
int IdlePassLimit();

}  // namespace runtime::display
