/*
 * Keeps converse blocks in a temporary file and hands them back page by page. Each block is
 * written in a form that carries its own area lengths, so the page list in memory needs only an
 * offset and a size, and reading splits the bytes again by those lengths. Pages lie end to end
 * without gaps, and one handle serves both writing and reading, so each sets the file position
 * first.
 */
#include "printer/preview/page_file.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <limits>
#include <span>

#include "common/bytes.h"
#include "printer/preview/numbered_file.h"

namespace printer {
namespace {

/// The header that a stored block carries: its own length, then one length for each stored area.
using StoredHeader = std::array<std::uint16_t, 1 + kStoredAreas>;

/// The stored form of a block: only the areas that the caller's header has, each in full.
std::vector<std::uint8_t> StoredFormOf(runtime::ParameterBlock block) {
    // The first header word is not an area length, hence the minus one. Areas that the caller's
    // header lacks keep length 0 in the stored header, which has the same size for every block.
    const std::size_t headerWords = block.lengthHeader().size() / sizeof(std::uint16_t);
    const std::size_t areas = headerWords == 0 ? 0 : std::min(kStoredAreas, headerWords - 1);
    StoredHeader stored{sizeof(StoredHeader)};
    for (std::size_t area = 0; area < areas; ++area)
        stored[area + 1] = static_cast<std::uint16_t>(block.area(area).size());

    std::vector<std::uint8_t> bytes(block.address(), block.address() + sizeof(std::int16_t));
    const auto* headerBytes = reinterpret_cast<const std::uint8_t*>(stored.data());
    bytes.insert(bytes.end(), headerBytes, headerBytes + sizeof stored);
    for (std::size_t area = 0; area < areas; ++area) {
        const common::Bytes content = block.area(area);
        bytes.insert(bytes.end(), content.begin(), content.end());
    }
    return bytes;
}

/// The length of the stored block at the start of `bytes`; 0 when they hold no whole block.
std::size_t StoredLengthAt(std::span<const std::uint8_t> bytes) {
    // The return word and eight header words make 18 bytes, the least a block can take. The result
    // is thus 0 or at least 18.
    constexpr std::size_t kFixed = sizeof(std::int16_t) + sizeof(StoredHeader);
    if (bytes.size() < kFixed) return 0;
    StoredHeader header;
    std::memcpy(header.data(), bytes.data() + sizeof(std::int16_t), sizeof header);
    std::size_t length = kFixed;
    for (std::size_t area = 1; area < header.size(); ++area) length += header[area];
    return header[0] == sizeof header && length <= bytes.size() ? length : 0;
}

}  // namespace

std::optional<PageFile> PageFile::Create() {
    std::optional<NumberedFile> file =
        CreateNumberedFile("VMTPVW", GENERIC_READ | GENERIC_WRITE, FILE_ATTRIBUTE_TEMPORARY);
    if (!file) return std::nullopt;
    return PageFile(std::move(file->handle), std::move(file->name));
}

// An empty name marks an object that owns no file. A moved-from string need not be empty, so it is
// cleared; otherwise the old object would delete the file in use.
PageFile::PageFile(PageFile&& other) noexcept
    : file_(std::move(other.file_)), name_(std::move(other.name_)), pages_(std::move(other.pages_)) {
    other.name_.clear();
}

PageFile::~PageFile() {
    if (name_.empty()) return;
    // The file was opened without sharing, so it cannot be deleted while this handle is open.
    file_ = {};
    ::DeleteFileA(name_.c_str());
}

bool PageFile::append(runtime::ParameterBlock block, bool completesPage) {
    const std::vector<std::uint8_t> stored = StoredFormOf(block);
    const bool startsPage = pages_.empty() || pages_.back().complete;
    // The end comes from the page list, not from the file, so a block that failed halfway is
    // overwritten by the next one.
    const std::uint64_t end = pages_.empty() ? 0 : std::uint64_t{pages_.back().offset} + pages_.back().size;
    if (end + stored.size() > std::numeric_limits<std::uint32_t>::max()) return false;

    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(end);
    DWORD written = 0;
    if (!::SetFilePointerEx(file_.get(), position, nullptr, FILE_BEGIN) ||
        !::WriteFile(file_.get(), stored.data(), static_cast<DWORD>(stored.size()), &written, nullptr) ||
        written != stored.size()) {
        return false;
    }
    // The list changes only after the whole block is written, so a failure leaves the earlier
    // pages as they were.
    if (startsPage)
        pages_.push_back(
            {.offset = static_cast<std::uint32_t>(end), .size = 0, .panels = 0, .complete = false});
    Page& page = pages_.back();
    page.size += static_cast<std::uint32_t>(stored.size());
    ++page.panels;
    page.complete = completesPage;
    return true;
}

StoredPage PageFile::read(int number) const {
    if (number < 1 || number > pageCount()) return {};
    const Page& page = pages_[static_cast<std::size_t>(number - 1)];
    std::vector<std::uint8_t> bytes(page.size);
    LARGE_INTEGER position{};
    position.QuadPart = page.offset;
    DWORD read = 0;
    if (!::SetFilePointerEx(file_.get(), position, nullptr, FILE_BEGIN) ||
        !::ReadFile(file_.get(), bytes.data(), page.size, &read, nullptr) || read != page.size) {
        return {};
    }
    StoredPage blocks;
    std::span<const std::uint8_t> rest(bytes);
    // Each pass takes off at least the fixed part, so the loop ends. One block that does not fit
    // its lengths voids the page, rather than returning part of it.
    while (!rest.empty()) {
        const std::size_t length = StoredLengthAt(rest);
        if (length == 0) return {};
        blocks.emplace_back(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(length));
        rest = rest.subspan(length);
    }
    return blocks;
}

}  // namespace printer
