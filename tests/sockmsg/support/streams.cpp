#include "tests/sockmsg/support/streams.h"

#include <sstream>

namespace sockmsg::test {

std::string Hex(std::string_view digits) {
    std::istringstream input{std::string(digits)};
    std::string bytes;
    for (int value = 0; input >> std::hex >> value;) bytes += static_cast<char>(value);
    return bytes;
}

Texts FortyAwkwardMessages() {
    const Texts endings = {"", Hex("FF"), Hex("EF"), Hex("FF FF EF 00"), Hex("1D 41")};
    Texts messages;
    for (std::size_t i = 0; i < 40; ++i) {
        messages.push_back(Hex("FF EF") + std::to_string(i) + endings[i % endings.size()]);
    }
    return messages;
}

std::string AsRecords(const Texts& messages) {
    std::string stream;
    for (const std::string& message : messages) {
        for (const char byte : message) stream.append(byte == '\xFF' ? 2 : 1, byte);
        stream += "\xFF\xEF";
    }
    return stream;
}

Texts Chopped(std::string_view stream, std::size_t size) {
    Texts pieces;
    for (std::size_t at = 0; at < stream.size(); at += size) pieces.emplace_back(stream.substr(at, size));
    return pieces;
}

std::vector<Texts> EverySplit(std::string_view stream) {
    std::vector<Texts> splits;
    for (std::size_t at = 1; at < stream.size(); ++at) {
        splits.push_back({std::string(stream.substr(0, at)), std::string(stream.substr(at))});
    }
    splits.push_back(Chopped(stream, 1));
    return splits;
}

}  // namespace sockmsg::test
