#include "remotecall/wire/packing.h"

#include <algorithm>

namespace remotecall {
namespace {

using common::Append;
using common::ByteBuffer;
using common::ConstBytes;

enum class Record : std::uint8_t { Run = 0x21, Literal = 0x22 };

constexpr std::size_t kLongestRecord = 30000;
constexpr std::size_t kShortestRun = 6;

/// This many unchanged bytes in a row end a delta record.
constexpr std::size_t kDeltaGap = 5;

/// The length of the run that `rest` begins with; 0 when it is too short to be worth a record.
std::size_t FindRun(ConstBytes rest) {
    const std::size_t longest = std::min(rest.size(), kLongestRecord);
    std::size_t length = 1;
    while (length < longest && rest[length] == rest[0]) ++length;
    return length >= kShortestRun ? length : 0;
}

std::size_t FindLiteralEnd(ConstBytes rest) {
    const std::size_t longest = std::min(rest.size(), kLongestRecord);
    std::size_t length = 1;
    while (length < longest && FindRun(rest.subspan(length)) == 0) ++length;
    return length;
}

/// The length of the changed stretch that both begin with. A gap is not sought among the last bytes,
/// which therefore get a record each: peers produce exactly these records.
std::size_t FindDeltaEnd(ConstBytes saved, ConstBytes value) {
    const std::size_t longest = std::min(value.size() - std::min(value.size(), kDeltaGap), kLongestRecord);
    std::size_t length = 1;
    while (length < longest &&
           !std::ranges::equal(saved.subspan(length, kDeltaGap), value.subspan(length, kDeltaGap))) {
        ++length;
    }
    return length;
}

std::size_t NextDifference(ConstBytes saved, ConstBytes value, std::size_t from) {
    return std::mismatch(value.begin() + from, value.end(), saved.begin() + from).first - value.begin();
}

void AppendRecord(ByteBuffer& packed, Record kind, std::size_t length, ConstBytes bytes) {
    Append(packed, ToWire(kind));
    Append(packed, ToWire<std::uint16_t>(length));
    Append(packed, bytes);
}

void AppendDelta(ByteBuffer& packed, std::size_t offset, ConstBytes bytes) {
    Append(packed, ToWire<std::uint32_t>(offset));
    Append(packed, ToWire<std::uint16_t>(bytes.size()));
    Append(packed, bytes);
}

bool ReadRun(ByteSource& source, common::Bytes target) {
    std::uint8_t value = 0;
    if (!source.number(value)) return false;
    std::ranges::fill(target, value);
    return true;
}

}  // namespace

std::optional<ByteBuffer> CompressArgument(ConstBytes value) {
    ByteBuffer packed;
    for (ConstBytes rest = value; !rest.empty() && packed.size() < value.size();) {
        const std::size_t run = FindRun(rest);
        const std::size_t length = run > 0 ? run : FindLiteralEnd(rest);
        AppendRecord(packed, run > 0 ? Record::Run : Record::Literal, length,
                     rest.first(run > 0 ? 1 : length));
        rest = rest.subspan(length);
    }
    if (packed.size() >= value.size()) return std::nullopt;
    return packed;
}

std::optional<ByteBuffer> CreateDeltaData(ConstBytes saved, ConstBytes value) {
    assert(saved.size() == value.size());
    ByteBuffer packed;
    std::size_t offset = NextDifference(saved, value, 0);
    while (offset < value.size() && packed.size() < value.size()) {
        const std::size_t length = FindDeltaEnd(saved.subspan(offset), value.subspan(offset));
        AppendDelta(packed, offset, value.subspan(offset, length));
        offset = NextDifference(saved, value, offset + length);
    }
    AppendDelta(packed, 0, {});
    if (packed.size() > value.size()) return std::nullopt;
    return packed;
}

bool UncompressArgument(ByteSource& source, common::Bytes target) {
    while (!target.empty()) {
        Record kind{};
        std::uint16_t length = 0;
        if (!source.number(kind) || !source.number(length) || length == 0 || length > target.size())
            return false;

        const common::Bytes part = target.first(length);
        if (!(kind == Record::Literal ? source.receive(part) : ReadRun(source, part))) return false;
        target = target.subspan(length);
    }
    return true;
}

bool ApplyDeltaData(ByteSource& source, common::Bytes target) {
    for (;;) {
        std::uint32_t offset = 0;
        std::uint16_t length = 0;
        if (!source.number(offset) || !source.number(length)) return false;
        if (length == 0) return offset == 0;
        if (!common::Holds(target, offset, length) || !source.receive(target.subspan(offset, length)))
            return false;
    }
}

}  // namespace remotecall
