#include "remotecall/files/staged_file.h"

#include <array>

#include "remotecall/base/disk.h"

namespace remotecall {
namespace {

using PathBuffer = std::array<char, MAX_PATH>;

enum class TargetState { Absent, Replaceable, Unusable };

TargetState Examine(const std::string& path) {
    constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const common::KernelHandle file(
        ::CreateFileA(path.c_str(), GENERIC_WRITE | DELETE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr));
    if (!file) return ::GetLastError() == ERROR_FILE_NOT_FOUND ? TargetState::Absent : TargetState::Unusable;

    // A privileged process may open a read-only file for writing, and still cannot replace it.
    const bool isReadOnly = (::GetFileAttributesA(path.c_str()) & FILE_ATTRIBUTE_READONLY) != 0;
    return ::GetFileType(file.get()) == FILE_TYPE_DISK && !isReadOnly ? TargetState::Replaceable
                                                                      : TargetState::Unusable;
}

}  // namespace

StagedFile::StagedFile(const std::string& target, Start start) {
    good_ = open(target, start);
}

StagedFile::~StagedFile() {
    file_.reset();
    if (!temporary_.empty()) ::DeleteFileA(temporary_.c_str());
}

bool StagedFile::open(const std::string& target, Start start) {
    PathBuffer full{}, temporary{};
    char* name = nullptr;
    const DWORD length = ::GetFullPathNameA(target.c_str(), full.size(), full.data(), &name);
    if (length == 0 || length >= full.size() || name == nullptr) return false;
    target_ = full.data();

    const TargetState state = Examine(target_);
    const std::string folder(full.data(), name);
    if (state == TargetState::Unusable || !::GetTempFileNameA(folder.c_str(), "tsl", 0, temporary.data())) {
        return false;
    }
    temporary_ = temporary.data();

    const bool keepsOld = start == Start::WithOldContents && state == TargetState::Replaceable;
    if (keepsOld && !::CopyFileA(target_.c_str(), temporary_.c_str(), FALSE)) return false;
    file_ = OpenForAppending(temporary_);
    return static_cast<bool>(file_);
}

void StagedFile::write(common::ConstBytes bytes) {
    good_ = good_ && WriteAll(file_, bytes);
}

bool StagedFile::commit() {
    file_.reset();
    if (!good_ || !::MoveFileExA(temporary_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING))
        return false;
    temporary_.clear();
    return true;
}

}  // namespace remotecall
