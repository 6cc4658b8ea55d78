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
        return runtime::FileWrite(file_, common::AsBytes(bytes)) == bytes.size();
    }

private:
    runtime::File file_;
};

}  // namespace

std::unique_ptr<ByteInput> FileStorage::openForReading(const std::string& name) {
    runtime::File file = runtime::FileOpen(name);
    return file ? std::make_unique<FileInput>(std::move(file)) : nullptr;
}

std::unique_ptr<ByteOutput> FileStorage::create(const std::string& name) {
    runtime::File file = runtime::FileCreate(name);
    return file ? std::make_unique<FileOutput>(std::move(file)) : nullptr;
}

bool FileStorage::exists(const std::string& name, bool onSearchPath) {
    return onSearchPath ? runtime::FileFindOnPath(name).has_value() : runtime::FileExists(name);
}

void FileStorage::remove(const std::string& name) {
    runtime::FileDelete(name);
}

}  // namespace generator
