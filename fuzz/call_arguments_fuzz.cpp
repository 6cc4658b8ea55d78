// The arguments of remote calls as a peer sends them: plain, in runs, or as differences from the copy
// saved of the last call. And every argument that this side packs must read back as it was.
#include <algorithm>
#include <cassert>

#include "fuzz/support/fuzz_input.h"
#include "remotecall/wire/arguments.h"

namespace {

using namespace remotecall;

/// The bytes of a message, as a connection would deliver them.
class InputSource final : public ByteSource {
public:
    explicit InputSource(common::ConstBytes bytes) : rest_(bytes) {}

    bool receive(common::Bytes bytes) override {
        if (bytes.size() > rest_.size()) return false;
        common::CopyClipped(bytes, rest_);
        rest_ = rest_.subspan(bytes.size());
        return true;
    }

private:
    common::ConstBytes rest_;
};

/// Reads arguments into one data area, one after another, as the server does.
void ReadRequest(common::ConstBytes message, SavedCopies& saved) {
    InputSource source(message);
    common::ByteBuffer area(4096);
    common::Bytes room = area;
    for (std::size_t index = 0; index < SavedCopies::kCapacity; ++index) {
        ArgumentHead head;
        if (!ReadArgumentHead(source, head) || head.size > room.size()) return;
        const common::Bytes value = room.first(head.size);
        if (ReadArgumentData(source, head.method, value, saved.find(index)) != ArgumentFault::None) return;
        saved.save(index, value);
        room = room.subspan(head.size);
    }
}

void CheckRoundTrip(fuzz::FuzzInput& input) {
    const Flags flags{input.take<std::uint16_t>()};
    const Side sender = input.takeBool() ? Side::Client : Side::Server;
    // Long enough for records of the longest length, given a -max_len to match.
    const common::ConstBytes value = common::AsBytes(input.takeLongText(UINT16_MAX));
    common::ByteBuffer base(value.begin(), value.end());
    common::CopyClipped(base, common::AsBytes(input.takeLongText(UINT16_MAX)));
    const DeltaBase offered = input.takeBool() ? DeltaBase(base) : std::nullopt;

    Frame frame;
    (void)AddArgument(frame, value, flags, offered, sender);
    InputSource source(frame.bytes().subspan(1));
    ArgumentHead head;
    assert(ReadArgumentHead(source, head) && head.size == value.size());
    common::ByteBuffer received(head.size);
    assert(ReadArgumentData(source, head.method, received, offered) == ArgumentFault::None);
    assert(std::ranges::equal(received, value));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    if (input.takeBool()) {
        CheckRoundTrip(input);
        return 0;
    }
    SavedCopies saved;
    // Several calls in a row, whose deltas rest on the copies that the earlier ones saved.
    while (!input.empty()) ReadRequest(common::AsBytes(input.takeLongText(8192)), saved);
    return 0;
}
