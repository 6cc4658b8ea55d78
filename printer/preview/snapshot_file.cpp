#include "printer/preview/snapshot_file.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>

#include "printer/entry/binding.h"
#include "printer/entry/runtime_calls.h"
#include "printer/entry/runtime_records.h"
#include "printer/preview/numbered_file.h"

namespace printer {
namespace {

constexpr int kLargestShortNumber = 999;

struct {
    /// Of the copies whose page or panel number takes more than three digits.
    int beyond = 0;
} state;

/// The block of `open-file` and `create-file`, for reading and writing.
FileBlock FileBlockFor(const std::string& name) {
    FileBlock file{};
    file.header = FileBlock::kHeader;
    file.access = FileBlock::kWritable;
    std::copy_n(name.begin(), std::min(name.size(), sizeof file.name), file.name);
    return file;
}

}  // namespace

runtime::Name SnapshotName(int page, int panel, int& beyondCount) {
    char text[16];
    if (page <= kLargestShortNumber && panel <= kLargestShortNumber) {
        std::snprintf(text, sizeof text, "$$%03d%03d", page, panel);
    } else {
        std::snprintf(text, sizeof text, "$#%06d", beyondCount++ % 1000000);
    }
    return runtime::Name(text);
}

std::optional<SnapshotFile> SnapshotFile::Create() {
    // Claimed here, so that the runtime's creating it empties no file of anyone else's; closed at once,
    // since the runtime opens it itself.
    std::optional<NumberedFile> file = CreateNumberedFile("VMTPAN", GENERIC_WRITE, FILE_ATTRIBUTE_NORMAL);
    if (!file) return std::nullopt;
    file->handle.reset();
    state.beyond = 0;
    return SnapshotFile(std::move(file->name));
}

SnapshotFile::SnapshotFile(SnapshotFile&& other) noexcept
    : name_(std::move(other.name_)), created_(other.created_), open_(other.open_) {
    other.name_.clear();
}

SnapshotFile::~SnapshotFile() {
    if (name_.empty()) return;
    release();
    ::DeleteFileA(name_.c_str());
}

void SnapshotFile::acquire() {
    if (open_ || !created_) return;
    FileBlock file = FileBlockFor(name_);
    open_ = CallRuntime(runtime::FunctionCode::OpenFile, &file) == 0;
}

void SnapshotFile::release() {
    if (!open_) return;
    // Made current, so that it is the one closed.
    FileBlock file = FileBlockFor(name_);
    if (CallRuntime(runtime::FunctionCode::OpenFile, &file) == 0) CloseRuntimeFile();
    open_ = false;
}

std::optional<runtime::Name> SnapshotFile::keep(const runtime::Name& panelName, int page, int panel) {
    const runtime::Name copy = SnapshotName(page, panel, state.beyond);
    std::optional<runtime::Name> kept;
    if (LoadPanel(panelName) == 0) {
        runtime::NameBlock copied{.name = copy};
        FileBlock file = FileBlockFor(name_);
        const runtime::FunctionCode opening =
            created_ ? runtime::FunctionCode::OpenFile : runtime::FunctionCode::CreatePanelFile;
        if (CallRuntime(runtime::FunctionCode::CopyPanel, &copied) == 0 &&
            (open_ || CallRuntime(opening, &file) == 0)) {
            created_ = open_ = true;
            runtime::ShortBlock write{};
            if (CallRuntime(runtime::FunctionCode::WritePanel, &write) == 0) kept = copy;
        }
    }
    CloseWorkingWindow();
    return kept;
}

}  // namespace printer
