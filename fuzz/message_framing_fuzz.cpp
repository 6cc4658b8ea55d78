// Messages found in a host's stream of bytes, arriving in pieces of any size: unframed, in telnet
// records, ended by an ETX, or counted by a length in their header.
#include <algorithm>
#include <cassert>

#include "fuzz/support/fuzz_input.h"
#include "sockmsg/protocol/framer.h"
#include "sockmsg/protocol/length_header.h"
#include "sockmsg/protocol/telnet_records.h"

namespace {

using namespace sockmsg;

// Bytes that a round leaves unconsumed stay in `waiting`, so a message may be split at any point
// over several feeds.
void FeedFramer(fuzz::FuzzInput& input) {
    Framer framer(static_cast<CommType>(input.takeBelow(3)));
    const std::size_t limit = input.take<std::uint16_t>();
    common::ByteBuffer waiting;
    const auto sink = [&](common::ConstBytes piece, bool) {
        // A piece must be a view into `waiting`, so it holds only until the erase or the next
        // append moves the bytes.
        assert(piece.data() >= waiting.data() &&
               piece.data() + piece.size() <= waiting.data() + waiting.size());
        // The input picks the answer, so the framer meets both true and false.
        return input.take<std::uint8_t>() != 0;
    };
    while (!input.empty()) {
        common::Append(waiting, input.takeCounted());
        const Framer::Progress progress = framer.feed(waiting, limit, sink);
        assert(progress.consumed <= waiting.size());
        // With 10 bytes waiting and 6 consumed, the last 4 move to the front and are fed again
        // before the next ones.
        waiting.erase(waiting.begin(), waiting.begin() + progress.consumed);
    }
}

void ReadLengthHeader(fuzz::FuzzInput& input) {
    const auto header = LengthHeader::describe(input.take<std::int16_t>(), input.take<std::int16_t>(),
                                               input.take<std::uint16_t>());
    const common::ConstBytes message = input.rest();
    // The length is read only once the whole header is there.
    if (!header || message.size() < header->size()) return;
    // A length counts the header too, so it can't be smaller.
    if (const auto length = header->messageLength(message)) assert(*length >= header->size());
}

void CheckRecordRoundTrip(fuzz::FuzzInput& input) {
    const common::ConstBytes data = input.rest();
    common::ByteBuffer record(RecordSize(data));
    WriteRecord(record, data);
    common::ByteBuffer read(data.size());
    // The comparison below can't tell how many bytes were written, so the count is checked as
    // well.
    assert(CopyUnescaped(read, record) == data.size());
    assert(std::ranges::equal(read, data));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    switch (input.takeBelow(3)) {
        case 0: FeedFramer(input); break;
        case 1: ReadLengthHeader(input); break;
        default: CheckRecordRoundTrip(input); break;
    }
    return 0;
}
