// The pages that the preview has taken: each panel's converse block as it came, one after another in a
// temporary file of the current directory, which lives exactly as long as this object.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/handles.h"
#include "runtime/core/calls/parameter_block.h"

namespace printer {

/// A stored block: return word, a length header of `kStoredAreas` areas, then those areas.
inline constexpr std::size_t kStoredAreas = 7;

/// The blocks of one page, each a copy that a converse call takes.
using StoredPage = std::vector<std::vector<std::uint8_t>>;

class PageFile {
public:
    /// "VMTPVW.000" or the first free number after it, made so that no other file is taken over. Nothing
    /// when every name is taken or the file cannot be made.
    static std::optional<PageFile> Create();

    PageFile(PageFile&& other) noexcept;
    PageFile& operator=(PageFile&&) = delete;
    ~PageFile();

    /// Appends the block's return word, header and first areas, and counts them to the last page, or
    /// to a new one when the last is complete. `completesPage` is false for a panel that shares its page
    /// with the next. False when the file refuses the write: the page is then not taken.
    bool append(runtime::ParameterBlock block, bool completesPage);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Of the last page, 0 when there is none.
    int panelsOfLastPage() const { return pages_.empty() ? 0 : static_cast<int>(pages_.back().panels); }
    /// False while the last page waits for panels that share it.
    bool lastPageComplete() const { return pages_.empty() || pages_.back().complete; }

    /// The blocks of a page from 1; empty when the file cannot be read back.
    StoredPage read(int number) const;

    const std::string& name() const { return name_; }

private:
    struct Page {
        std::uint32_t offset;
        std::uint32_t size;
        std::uint32_t panels;
        bool complete;
    };

    PageFile(common::KernelHandle file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

    common::KernelHandle file_;
    std::string name_;
    std::vector<Page> pages_;
};

}  // namespace printer
