// Help, documents, the taskbar and the system information tool.
#pragma once

#include <windows.h>

namespace winutil {

extern "C" {

/// Shows the contents of a help file, or searches it for a keyword that is not empty.
BOOL WINAPI InvokeHelp(const char* helpFile, const char* keyword);

/// Shows the help file's finder.
BOOL WINAPI zlWinHelp(const char* helpFile);

/// Opens a program or document. The answer is the shell's: above 32 for success.
HINSTANCE WINAPI zlShellEx(const char* file, const char* parameters, int show);

/// Gives the path of the program that opens an existing document. Answers 0, or 1 when there is none.
int WINAPI zlGetDefaultBrowser(const char* document, char* program);

/// Starts the system information tool, and answers whether it did.
BOOL WINAPI zlAboutSystemInfo();

/// These do nothing for a hidden window, or where the shell has no taskbar list.
void WINAPI zlAddTaskbarTab(HWND window);
void WINAPI zlDeleteTaskbarTab(HWND window);
}

}  // namespace winutil
