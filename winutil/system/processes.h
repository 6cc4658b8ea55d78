// Starting programs, and waiting for their end.
#pragma once

#include <windows.h>

namespace winutil {

/// The thread message that `TaskWaitForTerminate` posts.
inline constexpr UINT kProcessEndedMessage = WM_USER + 1000;

extern "C" {

/// Starts a program, with `directory` (unless empty) in front of its PATH, and waits for its end
/// when the low 16 bits of `wait` say so. Answers its handle, which the caller owns, or null.
HANDLE WINAPI StartProgram(const char* commandLine, const char* directory, int show, DWORD wait,
                           DWORD* processId);

/// Posts `kProcessEndedMessage` to the calling thread once the process has ended. The caller may
/// close its handle meanwhile. Answers 0 when no thread could be started to wait.
BOOL WINAPI TaskWaitForTerminate(HANDLE process);

/// Ends the process, with exit code 0.
BOOL WINAPI DestroyProcess(HANDLE process);
}

}  // namespace winutil
