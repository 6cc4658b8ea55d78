#include "sockmsg/protocol/telnet_records.h"

#include "sockmsg/protocol/telnet_codes.h"

namespace sockmsg {

using telnet::kIac;

std::size_t RecordSize(common::ConstBytes data) {
    return data.size() + std::ranges::count(data, kIac) + sizeof telnet::kRecordMark;
}

void WriteRecord(common::Bytes record, common::ConstBytes data) {
    assert(record.size() == RecordSize(data));
    auto next = record.begin();
    for (const std::uint8_t byte : data) {
        *next++ = byte;
        if (byte == kIac) *next++ = kIac;
    }
    std::ranges::copy(telnet::kRecordMark, next);
}

std::size_t CopyUnescaped(common::Bytes target, common::ConstBytes source) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < source.size() && count < target.size(); ++at) {
        target[count++] = source[at];
        if (source[at] == kIac && at + 1 < source.size() && source[at + 1] == kIac) ++at;
    }
    return count;
}

}  // namespace sockmsg
