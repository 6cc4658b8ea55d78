// Small services on files and drives. Mind the answers: for some 0 is success, for others 1.
#pragma once

#include "winutil/files/file_system.h"

namespace winutil {

extern "C" {

/// These answer 0 for success and 1 for failure.
int WINAPI ThisFileAttrs(const char* pattern, DWORD* attributes);
int WINAPI DeleteThisFile(const char* path);
int WINAPI ChangeFileName(const char* oldPath, const char* newPath);

/// Gives the prefix and eight digits: the lowest number from 1 to 32767 that names no file.
/// Answers 0, or 1 when all are taken. No file is made.
int WINAPI GetUniqueFileName(const char* prefix, char* name);

/// Answers 0, or the system's error code.
DWORD WINAPI WinDeleteFile(const char* path);

/// The system's own search. The caller closes the handle with `FindClose`.
HANDLE WINAPI WinFindFirst(const char* pattern, WIN32_FIND_DATAA* found);
BOOL WINAPI WinFindNext(HANDLE search, WIN32_FIND_DATAA* found);

/// Whether the file can be read and is not empty.
BOOL WINAPI FindThisFile(const char* path);

/// The low 32 bits of the size, and the time of the last write in UTC. Answers whether found.
BOOL WINAPI GetZlFileInfo(const char* pattern, DWORD* size, FileStamp* stamp);

/// Looks for a file in the current directory, then in those that the variable lists. Found in the
/// latter, it answers the path's length + 1. It answers 0 both for the current directory and for
/// nowhere: callers tell those apart by `path`, which is untouched when nothing is found.
int WINAPI EnvironmentSearch(const char* name, const char* variable, char* path);

/// In kilobytes; a number too large for 32 bits becomes the largest that fits. Nonzero for success.
BOOL WINAPI GetDiskInfo(const char* root, DWORD* totalKilobytes, DWORD* freeKilobytes);

/// Whether the drive with the text's first letter exists and, if removable, holds a medium.
BOOL WINAPI zlCheckForRemovableDrive(const char* drive);
}

}  // namespace winutil
