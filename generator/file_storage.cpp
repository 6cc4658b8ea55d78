/*
 * Gives the generator its files through the runtime's file layer. Opening or creating a file wraps
 * it in a small stream object that owns it, and the caller gets null when there is no file to
 * wrap. Names without a directory are tied to the current one before they are opened or created.
 */
#include "generator/file_storage.h"

#include "runtime/core/base/file_layer.h"

namespace generator {
namespace {

class FileInput : public ByteInput {
public:
    explicit FileInput(runtime::File file) : file_(std::move(file)) {}

    std::size_t read(char* buffer, std::size_t count) override {
        return runtime::FileRead(file_, {reinterpret_cast<std::uint8_t*>(buffer), count});
    }

private:
    runtime::File file_;
};

class FileOutput : public ByteOutput {
public:
    explicit FileOutput(runtime::File file) : file_(std::move(file)) {}

    bool write(std::string_view bytes) override {
        // A write that stores only part of the bytes counts as failed.
        return runtime::FileWrite(file_, common::AsBytes(bytes)) == bytes.size();
    }

private:
    runtime::File file_;
};

/// The file as named, in the current directory unless the name has a directory of its own: the search
/// list leaves such a name alone.
std::string AsNamed(const std::string& name) {
    // "a.cbx" becomes ".\a.cbx", while "src\a.cbx" and "C:a.cbx" stay as they are.
    return name.find_first_of("\\/:") == std::string::npos ? ".\\" + name : name;
}

}  // namespace

std::unique_ptr<ByteInput> FileStorage::openForReading(const std::string& name) {
    const std::optional<std::string> found = runtime::FileFindOnPath(name);
    runtime::File file = found ? runtime::FileOpen(AsNamed(*found)) : runtime::File();
    return file ? std::make_unique<FileInput>(std::move(file)) : nullptr;
}

std::unique_ptr<ByteOutput> FileStorage::create(const std::string& name) {
    runtime::File file = runtime::FileCreate(AsNamed(name));
    return file ? std::make_unique<FileOutput>(std::move(file)) : nullptr;
}

bool FileStorage::exists(const std::string& name, bool onSearchPath) {
    return onSearchPath ? runtime::FileFindOnPath(name).has_value() : runtime::FileExists(name);
}

void FileStorage::remove(const std::string& name) {
    runtime::FileDelete(name);
}

}  // namespace generator
