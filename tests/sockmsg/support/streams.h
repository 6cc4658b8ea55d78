// Messages and the bytes that carry them, written down without the help of the code under test.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sockmsg::test {

using Texts = std::vector<std::string>;

/// The bytes of a text such as "FF FD 18".
std::string Hex(std::string_view digits);

/// Forty different messages that hold FF EF and other awkward bytes as data, but no ETX.
Texts FortyAwkwardMessages();

/// The messages as telnet records, one after the other.
std::string AsRecords(const Texts& messages);

/// `stream` in pieces of `size` bytes.
Texts Chopped(std::string_view stream, std::size_t size);

/// Every way to cut `stream` in two, and last the cut into single bytes.
std::vector<Texts> EverySplit(std::string_view stream);

}  // namespace sockmsg::test
