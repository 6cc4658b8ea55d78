// Moving through the lines of a text file in both directions, with only one block of it in memory.
#pragma once

#include <array>
#include <optional>

#include "runtime/core/base/file_layer.h"

namespace runtime {

/// The start of a line.
struct LinePlace {
    int number = 0;  // From 0.
    std::int32_t offset = 0;
};

/// A line feed or a form feed ends a line, and so does the end of the file. Carriage returns are ignored.
class LineReader {
public:
    /// `place` is any that is known of this file.
    LineReader(const File& file, LinePlace place) : file_(file), place_(place) {}

    LinePlace place() const { return place_; }

    /// Moves to the start of this line, or to the end of the file if that comes first.
    void moveTo(int number);

    /// Copies as much of the line as fits, and moves to the next. False at the end of the file.
    bool read(common::Bytes text);

private:
    void moveBack();
    std::optional<std::uint8_t> byteAt(std::int32_t offset);

    const File& file_;
    LinePlace place_;
    std::array<std::uint8_t, 1024> block_{};
    std::int32_t blockStart_ = -1;
    std::size_t blockLength_ = 0;
};

}  // namespace runtime
