#include "sockmsg/protocol/length_header.h"

#include "sockmsg/base/log.h"

namespace sockmsg {
namespace {

constexpr std::size_t kLongestMessage = 32000;

}  // namespace

std::optional<LengthHeader> LengthHeader::describe(int offset, int width, std::size_t capacity) {
    if (offset < 0 || width < 0) return std::nullopt;
    const LengthHeader header(offset, width, std::min(capacity, kLongestMessage));
    if (header.size() > header.longest_) return std::nullopt;
    return header;
}

std::optional<std::size_t> LengthHeader::messageLength(common::ConstBytes bytes) const {
    // Of a wider field, only the first four bytes count.
    const auto length = common::Load<std::uint32_t>(bytes.subspan(offset_, width_));
    Log("      NextMsgByHdrLength: dwBytesToRecv=%ld", static_cast<long>(length));
    if (length > 0 && length >= size() && length <= longest_) return length;
    Log(" ***** Invalid message length value in message");
    return std::nullopt;
}

}  // namespace sockmsg
