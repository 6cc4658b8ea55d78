/*
 * Cuts a byte stream into template pieces and keeps whole files in memory behind the same
 * interfaces. LineReader pulls blocks from a ByteInput through fill(), and next() hands out one
 * piece at a time from what is buffered. MemoryStorage serves readers and writers from its map: a
 * reader works on its own copy of a text, while a writer appends straight to the map entry.
 */
#include "generator/template/storage.h"

#include <cstring>

namespace generator {
namespace {

constexpr std::size_t kReadSize = 4096;

class TextInput : public ByteInput {
public:
    explicit TextInput(std::string text) : text_(std::move(text)) {}

    std::size_t read(char* buffer, std::size_t count) override {
        const std::size_t moved = std::min(count, text_.size() - position_);
        std::memcpy(buffer, text_.data() + position_, moved);
        position_ += moved;
        return moved;
    }

private:
    std::string text_;
    std::size_t position_ = 0;
};

class TextOutput : public ByteOutput {
public:
    explicit TextOutput(std::string& text) : text_(text) {}

    bool write(std::string_view bytes) override {
        text_.append(bytes);
        return true;
    }

private:
    // Refers to the entry in the storage's map. Adding or erasing other names leaves it valid;
    // removing this name does not, so the writer has to be gone by then.
    std::string& text_;
};

}  // namespace

void LineReader::fill() {
    // Dropping the consumed bytes first keeps the buffer short: next() calls this with fewer than
    // 99 bytes left, so it holds at most 98 + 4096.
    buffer_.erase(0, position_);
    position_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + kReadSize);
    const std::size_t read = input_->read(buffer_.data() + kept, kReadSize);
    buffer_.resize(kept + read);
    ended_ = read == 0;
}

std::optional<std::string> LineReader::next() {
    for (;;) {
        const std::string_view rest = std::string_view(buffer_).substr(position_);
        // A line feed at index 98 still belongs to the piece. A line of 250 bytes comes out as 99,
        // 99 and 52.
        const std::size_t lineFeed = rest.substr(0, kLongestPiece).find('\n');
        std::size_t length = 0;
        if (lineFeed != std::string_view::npos) {
            length = lineFeed + 1;
        } else if (rest.size() >= kLongestPiece) {
            length = kLongestPiece;
        } else if (!ended_) {
            fill();
            continue;
        } else if (rest.empty()) {
            return std::nullopt;
        } else {
            length = rest.size();
        }
        std::string piece(rest.substr(0, length));
        position_ += length;
        return piece;
    }
}

std::unique_ptr<ByteInput> MemoryStorage::openForReading(const std::string& name) {
    const auto found = files.find(name);
    return found != files.end() ? std::make_unique<TextInput>(found->second) : nullptr;
}

std::unique_ptr<ByteOutput> MemoryStorage::create(const std::string& name) {
    if (refused.contains(name)) return nullptr;
    std::string& text = files[name];
    text.clear();
    return std::make_unique<TextOutput>(text);
}

bool MemoryStorage::exists(const std::string& name, bool) {
    return files.contains(name);
}

void MemoryStorage::remove(const std::string& name) {
    files.erase(name);
}

}  // namespace generator
