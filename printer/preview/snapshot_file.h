// The copies that the preview keeps of its panels when each page is to be shown as it was printed: each
// stored panel is copied under a name of its own into a temporary panel file of the current directory,
// which lives exactly as long as this object.
#pragma once

#include <optional>
#include <string>

#include "runtime/core/calls/parameter_block.h"

namespace printer {

class SnapshotFile {
public:
    /// "VMTPAN.000" or the first free number after it, claimed so that no other file is taken over.
    static std::optional<SnapshotFile> Create();

    SnapshotFile(SnapshotFile&& other) noexcept;
    SnapshotFile& operator=(SnapshotFile&&) = delete;
    ~SnapshotFile();

    /// Copies the panel as it is now under the name of the `panel`th panel (from 1) of the page, and
    /// answers that name; nothing when the copy could not be written.
    std::optional<runtime::Name> keep(const runtime::Name& panelName, int page, int panel);

    /// The runtime finds the copies while the file is open. It is open only while the preview works, since
    /// the runtime makes it current, and the program would write its own panels into it otherwise.
    void acquire();
    void release();

private:
    explicit SnapshotFile(std::string name) : name_(std::move(name)) {}

    std::string name_;
    bool created_ = false;
    bool open_ = false;
};

/// "$$" and the page and the panel, each as three digits; beyond 999 of either, "$#" and a count of its
/// own, so that no two copies of a job share a name.
runtime::Name SnapshotName(int page, int panel, int& beyondCount);

}  // namespace printer
