/*
 * Walks through a file line by line from a known place, forwards by reading and backwards by
 * searching for the previous line end. Both go through `byteAt`, which loads a block when the
 * wanted byte lies outside the one in memory.
 */
#include "runtime/core/repeat/line_reader.h"

namespace runtime {
namespace {

bool EndsLine(std::optional<std::uint8_t> byte) {
    return !byte || byte == '\n' || byte == '\f';
}

}  // namespace

void LineReader::moveTo(int number) {
    while (place_.number > number) moveBack();
    while (place_.number < number && read({})) continue;
}

bool LineReader::read(common::Bytes text) {
    if (!byteAt(place_.offset)) return false;
    std::size_t length = 0;
    while (const auto byte = byteAt(place_.offset)) {
        ++place_.offset;
        if (EndsLine(byte)) break;
        if (byte != '\r' && length < text.size()) text[length++] = *byte;
    }
    ++place_.number;
    return true;
}

void LineReader::moveBack() {
    // The byte before a line is the end of the line before it.
    place_.offset = std::max(place_.offset - 1, 0);
    while (place_.offset > 0 && !EndsLine(byteAt(place_.offset - 1))) --place_.offset;
    --place_.number;
}

std::optional<std::uint8_t> LineReader::byteAt(std::int32_t offset) {
    // Blocks start at multiples of the block size: offset 2500 is byte 452 of the block that
    // starts at 2048. A byte past what was read, or a failed seek, gives nothing, which counts as
    // the end of the file.
    const std::size_t inBlock = offset % block_.size();
    const auto start = static_cast<std::int32_t>(offset - inBlock);
    if (start != blockStart_) {
        blockStart_ = start;
        blockLength_ = FileSeek(file_, start) ? FileRead(file_, block_) : 0;
    }
    if (inBlock >= blockLength_) return std::nullopt;
    return block_[inBlock];
}

}  // namespace runtime
