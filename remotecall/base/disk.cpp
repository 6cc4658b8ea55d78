#include "remotecall/base/disk.h"

#include <array>

namespace remotecall {
namespace {

constexpr char kEndOfText = '\x1A';
constexpr std::size_t kReadSize = 4096;

common::KernelHandle Open(const std::string& path, DWORD access, DWORD disposition) {
    return common::KernelHandle(::CreateFileA(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                              nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
}

}  // namespace

common::KernelHandle OpenForReading(const std::string& path) {
    return Open(path, GENERIC_READ, OPEN_EXISTING);
}

common::KernelHandle OpenForAppending(const std::string& path) {
    return Open(path, FILE_APPEND_DATA, OPEN_ALWAYS);
}

common::KernelHandle CreateEmptyFile(const std::string& path) {
    return Open(path, GENERIC_WRITE, CREATE_ALWAYS);
}

std::optional<common::Bytes> ReadBlock(const common::KernelHandle& file, common::Bytes buffer) {
    DWORD count = 0;
    if (!::ReadFile(file.get(), buffer.data(), buffer.size(), &count, nullptr)) return std::nullopt;
    return buffer.first(count);
}

bool WriteAll(const common::KernelHandle& file, common::ConstBytes bytes) {
    if (bytes.empty()) return true;
    DWORD count = 0;
    return ::WriteFile(file.get(), bytes.data(), bytes.size(), &count, nullptr) && count == bytes.size();
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    const common::KernelHandle file = OpenForReading(path);
    std::array<std::uint8_t, kReadSize> buffer;
    std::string text;
    while (const auto block = ReadBlock(file, buffer)) {
        if (block->empty()) return text.substr(0, text.find(kEndOfText));
        text += common::AsText(*block);
    }
    return std::nullopt;
}

bool AppendLine(const std::string& path, const std::string& line) {
    return WriteAll(OpenForAppending(path), common::AsBytes(line + "\r\n"));
}

}  // namespace remotecall
