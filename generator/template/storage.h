// Where the generator reads and writes: the template, its block files and its targets. The template is
// read in pieces of at most 99 characters, each ending where a line feed ends a line.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace generator {

inline constexpr std::size_t kLongestPiece = 99;

/// Bytes that are read front to back.
class ByteInput {
public:
    virtual ~ByteInput() = default;
    /// Up to `count` bytes; fewer only at the end.
    virtual std::size_t read(char* buffer, std::size_t count) = 0;
};

class ByteOutput {
public:
    virtual ~ByteOutput() = default;
    /// False when not all could be written.
    virtual bool write(std::string_view bytes) = 0;
};

/// The pieces of a file, with whatever line ends it has.
class LineReader {
public:
    explicit LineReader(std::unique_ptr<ByteInput> input) : input_(std::move(input)) {}

    /// Nothing at the end.
    std::optional<std::string> next();

private:
    void fill();

    std::unique_ptr<ByteInput> input_;
    std::string buffer_;
    std::size_t position_ = 0;
    bool ended_ = false;
};

class Storage {
public:
    virtual ~Storage() = default;

    /// As named, or in a directory of the search path. Null when it cannot be opened.
    virtual std::unique_ptr<ByteInput> openForReading(const std::string& name) = 0;
    /// Created or emptied. Null on failure.
    virtual std::unique_ptr<ByteOutput> create(const std::string& name) = 0;
    /// As named only, or also in a directory of the search path.
    virtual bool exists(const std::string& name, bool onSearchPath) = 0;
    virtual void remove(const std::string& name) = 0;
};

/// Files in memory, for tests and for generating into a text.
class MemoryStorage : public Storage {
public:
    std::map<std::string, std::string> files;
    /// Names whose creation fails.
    std::map<std::string, bool> refused;

    std::unique_ptr<ByteInput> openForReading(const std::string& name) override;
    std::unique_ptr<ByteOutput> create(const std::string& name) override;
    bool exists(const std::string& name, bool onSearchPath) override;
    void remove(const std::string& name) override;
};

}  // namespace generator
