// One entry for some thirty operations on paths and files. docs/window-utilities.md lists them.
#pragma once

#include "winutil/files/file_system.h"

namespace winutil {

enum class FileOperation : std::int32_t {
    CheckFilePath = 1,
    CheckDirectoryPath = 2,
    RequireFile = 3,
    RequireDirectory = 4,
    FindOnPath = 5,
    DriveLetter = 6,
    NamePart = 7,
    DirectoryPart = 8,
    Extension = 9,
    DriveAndDirectory = 10,
    ChangeDirectory = 11,
    Delete = 12,
    MakeDirectory = 13,
    DeleteDirectory = 14,
    MakeEmptyFile = 15,
    NameAsStored = 16,
    Rename = 17,
    NameAndExtension = 18,
    Copy = 19,
    Move = 20,

    // From here on the path is not checked.
    WorkingDirectory = 50,
    Program = 51,
    FirstFile = 52,
    NextFile = 53,
    FirstListEntry = 54,
    NextListEntry = 55,
};

enum class FileResult : std::int32_t {
    Done = 0,
    Failed = -1,
    TooLong = -2,
    Invalid = -3,
    NotFound = -4,
    UnknownOperation = -99,
};

#pragma pack(push, 1)
struct VfFileInfo {
    std::uint32_t size;  // Its low 32 bits.
    std::uint32_t attributes;
    FileStamp written;  // In local time.
    std::uint16_t hundredths;
    std::uint16_t zero;
};
#pragma pack(pop)
static_assert(sizeof(VfFileInfo) == 24);

/// `text` (at most 261 characters), `length` and `info` are always set, if only to nothing. The
/// short name and path (at most 259) and `hasSpace` are set by the operations that have them.
extern "C" FileResult WINAPI vfVerifyFile(FileOperation operation, const char* path, const char* secondPath,
                                          char* text, char* shortName, char* shortPath, std::int32_t* length,
                                          std::int32_t* hasSpace, VfFileInfo* info);

}  // namespace winutil
