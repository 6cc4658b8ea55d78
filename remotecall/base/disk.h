// Plain reading and writing of files. What is opened here stays open to other processes.
#pragma once

#include <optional>
#include <string>

#include "common/bytes.h"
#include "common/handles.h"

namespace remotecall {

/// These answer an empty handle on failure.
common::KernelHandle OpenForReading(const std::string& path);
common::KernelHandle OpenForAppending(const std::string& path);
common::KernelHandle CreateEmptyFile(const std::string& path);

/// The part of `buffer` that was filled: less than all only at the file's end, nothing on an error.
std::optional<common::Bytes> ReadBlock(const common::KernelHandle& file, common::Bytes buffer);

[[nodiscard]] bool WriteAll(const common::KernelHandle& file, common::ConstBytes bytes);

/// A text file up to its end or its end-of-file character.
std::optional<std::string> ReadTextFile(const std::string& path);

/// Adds `line` and CR LF in one write, so that the lines of several processes do not mix.
bool AppendLine(const std::string& path, const std::string& line);

}  // namespace remotecall
