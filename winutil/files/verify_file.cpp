#include "winutil/files/verify_file.h"

#include "winutil/base/arguments.h"
#include "winutil/files/path_parts.h"

namespace winutil {
namespace {

using enum FileResult;

constexpr std::size_t kLongestPath = 260;

struct Request {
    std::string path;
    std::string secondPath;
    PathParts parts = SplitPath(path);
};

struct Answer {
    FileResult result = Done;
    std::string text;
    std::optional<std::string> shortName;
    std::optional<std::string> shortPath;
    VfFileInfo info{};
};

struct WalkState {
    common::FileSearch search;
    std::string list;
    std::size_t listPosition = 0;
} state;

VfFileInfo InfoOf(const WIN32_FIND_DATAA& file) {
    constexpr int kMsPerHundredth = 10;
    FILETIME local{};
    ::FileTimeToLocalFileTime(&file.ftLastWriteTime, &local);
    const SYSTEMTIME time = CalendarTime(local);
    return {file.nFileSizeLow, file.dwFileAttributes, StampOf(time),
            static_cast<std::uint16_t>(time.wMilliseconds / kMsPerHundredth)};
}

bool IsFile(const WIN32_FIND_DATAA& found) {
    return !(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

Answer WithShortPath(const std::string& path, VfFileInfo info = {}) {
    const std::string shortPath = ShortPathOf(path);
    return {Done, path, SplitPath(shortPath).fileName(), shortPath, info};
}

Answer PartOfPath(const std::string& part) {
    return {part.empty() ? NotFound : Done, part};
}

Answer Outcome(bool succeeded, const std::string& text = "") {
    return {succeeded ? Done : Failed, text};
}

/// Changes to, makes or removes a directory.
Answer OnDirectory(const std::string& path, auto act) {
    const std::string directory = WithTrailingBackslash(path);
    return Outcome(act(directory.c_str()), directory);
}

Answer NameAsStored(const Request& request) {
    if (request.parts.name.empty()) return {Invalid};
    const std::optional<WIN32_FIND_DATAA> found = FirstMatch(request.path);
    if (!found || !IsFile(*found)) return {NotFound};
    return {.text = found->cFileName, .info = InfoOf(*found)};
}

Answer RequireFile(const Request& request) {
    const Answer file = NameAsStored(request);
    return file.result == Done ? WithShortPath(request.path, file.info) : file;
}

Answer RequireDirectory(const Request& request) {
    return IsDirectory(request.path) ? WithShortPath(WithTrailingBackslash(request.path)) : Answer{NotFound};
}

Answer FindOnPath(const Request& request) {
    if (!request.parts.folder().empty()) return {Invalid};
    const std::optional<std::string> found = SearchVariable("PATH", request.path);
    return found ? WithShortPath(*found) : Answer{NotFound};
}

Answer MakeEmptyFile(const Request& request) {
    const common::KernelHandle file(::CreateFileA(request.path.c_str(), GENERIC_WRITE, 0, nullptr,
                                                  CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    return file ? WithShortPath(request.path) : Answer{Failed};
}

Answer Rename(const Request& request) {
    if (request.secondPath.size() > kLongestPath) return {TooLong};
    Answer file = NameAsStored(request);
    if (file.result != Done) return file;
    if (Exists(request.secondPath) || !::MoveFileA(request.path.c_str(), request.secondPath.c_str()))
        return {Failed};
    return WithShortPath(request.secondPath, file.info);
}

/// Copies or moves.
Answer Transfer(const Request& request, auto act) {
    if (request.secondPath.size() > kLongestPath) return {TooLong};
    if (!Exists(request.path)) return {NotFound};
    return Outcome(act(request.path.c_str(), request.secondPath.c_str()));
}

bool MakeDirectory(const char* path) {
    return ::CreateDirectoryA(path, nullptr);
}

bool CopyReplacing(const char* source, const char* target) {
    return ::CopyFileA(source, target, FALSE);
}

Answer SearchMatch(const WIN32_FIND_DATAA& file) {
    const bool hasShortName = file.cAlternateFileName[0] != '\0';
    return {.text = file.cFileName,
            .shortName = hasShortName ? file.cAlternateFileName : file.cFileName,
            .info = InfoOf(file)};
}

Answer NextFile() {
    WIN32_FIND_DATAA found{};
    while (state.search && ::FindNextFileA(state.search.get(), &found)) {
        if (IsFile(found)) return SearchMatch(found);
    }
    state.search.reset();
    return {NotFound};
}

Answer FirstFile(const std::string& pattern) {
    WIN32_FIND_DATAA found{};
    state.search = common::FileSearch(::FindFirstFileA(pattern.c_str(), &found));
    return state.search && IsFile(found) ? SearchMatch(found) : NextFile();
}

Answer NextListEntry() {
    const std::size_t start = state.list.find_first_not_of(" ;", state.listPosition);
    if (start == std::string::npos) return {NotFound};
    state.listPosition = state.list.find(';', start);
    std::string entry = state.list.substr(start, state.listPosition - start);
    while (!entry.empty() && static_cast<unsigned char>(entry.back()) <= ' ') entry.pop_back();

    // The list may be of any length, but the caller's text has room for one path.
    return entry.size() > kLongestPath ? Answer{TooLong} : Answer{Done, entry};
}

Answer FirstListEntry(const std::string& list) {
    state.list = list;
    state.listPosition = 0;
    return NextListEntry();
}

Answer Perform(FileOperation operation, const Request& request) {
    const auto& [path, secondPath, parts] = request;
    switch (operation) {
        case FileOperation::CheckFilePath: return parts.name.empty() ? Answer{Invalid} : Answer{Done, path};
        case FileOperation::CheckDirectoryPath: return {Done, WithTrailingBackslash(path)};
        case FileOperation::RequireFile: return RequireFile(request);
        case FileOperation::RequireDirectory: return RequireDirectory(request);
        case FileOperation::FindOnPath: return FindOnPath(request);
        case FileOperation::DriveLetter: return PartOfPath(parts.drive.substr(0, 1));
        case FileOperation::NamePart: return PartOfPath(parts.name);
        case FileOperation::DirectoryPart: return PartOfPath(parts.directory);
        case FileOperation::Extension:
            return PartOfPath(parts.extension.empty() ? "" : parts.extension.substr(1));
        case FileOperation::DriveAndDirectory: return PartOfPath(parts.folder());
        case FileOperation::ChangeDirectory: return OnDirectory(path, ::SetCurrentDirectoryA);
        case FileOperation::Delete: return Outcome(::DeleteFileA(path.c_str()), path);
        case FileOperation::MakeDirectory: return OnDirectory(path, MakeDirectory);
        case FileOperation::DeleteDirectory: return OnDirectory(path, ::RemoveDirectoryA);
        case FileOperation::MakeEmptyFile: return MakeEmptyFile(request);
        case FileOperation::NameAsStored: return NameAsStored(request);
        case FileOperation::Rename: return Rename(request);
        case FileOperation::NameAndExtension: return PartOfPath(parts.name.empty() ? "" : parts.fileName());
        case FileOperation::Copy: return Transfer(request, CopyReplacing);
        case FileOperation::Move: return Transfer(request, ::MoveFileA);
        case FileOperation::WorkingDirectory: return {Done, WithTrailingBackslash(CurrentDirectory())};
        case FileOperation::Program: return WithShortPath(ProgramPath());
        case FileOperation::FirstFile: return FirstFile(path);
        case FileOperation::NextFile: return NextFile();
        case FileOperation::FirstListEntry: return FirstListEntry(path);
        case FileOperation::NextListEntry: return NextListEntry();
    }
    return {UnknownOperation};
}

FileResult CheckPath(const std::string& path) {
    if (path.size() > kLongestPath) return TooLong;
    if (!IsWellFormedPath(path)) return Invalid;
    if (FirstMatch(path)) return Done;
    const DWORD error = ::GetLastError();
    return error == ERROR_INVALID_NAME || error == ERROR_INVALID_PARAMETER ? Invalid : Done;
}

Answer CheckAndPerform(FileOperation operation, const Request& request, std::int32_t* hasSpace) {
    if (operation < FileOperation::WorkingDirectory) {
        if (const FileResult check = CheckPath(request.path); check != Done) return {check};
        Put(hasSpace, request.path.find(' ') != std::string::npos);
    }
    return Perform(operation, request);
}

bool TakesPath(FileOperation operation) {
    return operation < FileOperation::WorkingDirectory || operation == FileOperation::FirstFile ||
           operation == FileOperation::FirstListEntry;
}

bool TakesSecondPath(FileOperation operation) {
    return operation == FileOperation::Rename || operation == FileOperation::Copy ||
           operation == FileOperation::Move;
}

}  // namespace

FileResult WINAPI vfVerifyFile(FileOperation operation, const char* path, const char* secondPath, char* text,
                               char* shortName, char* shortPath, std::int32_t* length, std::int32_t* hasSpace,
                               VfFileInfo* info) {
    // An item that the operation does not use need not hold a terminated text.
    const Request request{TakesPath(operation) ? OrEmpty(path) : "",
                          TakesSecondPath(operation) ? OrEmpty(secondPath) : ""};
    const Answer answer = CheckAndPerform(operation, request, hasSpace);
    PutText(text, answer.text);
    Put(length, answer.text.size());
    Put(info, answer.info);
    if (answer.shortName) PutText(shortName, *answer.shortName);
    if (answer.shortPath) PutText(shortPath, *answer.shortPath);
    return answer.result;
}

}  // namespace winutil
