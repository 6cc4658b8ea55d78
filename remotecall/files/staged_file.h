#pragma once

#include <string>

#include "common/bytes.h"
#include "common/handles.h"

namespace remotecall {

/// A file that is being received. It grows beside its target and replaces it only when it is complete,
/// so that a transfer that fails leaves the target as it was.
class StagedFile {
public:
    enum class Start { Empty, WithOldContents };

    StagedFile(const std::string& target, Start start);
    StagedFile(const StagedFile&) = delete;
    ~StagedFile();

    /// False when the target cannot be written, or a write has failed since.
    bool good() const { return good_; }

    void write(common::ConstBytes bytes);

    /// Puts the file in its target's place.
    [[nodiscard]] bool commit();

private:
    bool open(const std::string& target, Start start);

    std::string target_;
    std::string temporary_;
    common::KernelHandle file_;
    bool good_ = false;
};

}  // namespace remotecall
