// Tooltip texts that the user or the application has changed, and the dialog that changes them.
#pragma once

#include <windows.h>

#include <string>

namespace winutil {

/// A toolbar's section of an INI file. While no file is named, nothing is read or written.
struct TooltipTexts {
    std::string section;
    std::string iniFile;

    std::string read(int command, const std::string& builtIn) const;

    /// Null removes the text.
    void write(int command, const char* text) const;
};

/// Lets the user change a button's text. Takes copies, since the toolbar may go while the dialog runs.
void EditToolTipText(HWND button, const TooltipTexts& texts, int command, const std::string& builtIn);

/// The dialog's parameter is the address of 256 bytes that hold the text, before and after.
extern "C" INT_PTR CALLBACK TBParamsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace winutil
