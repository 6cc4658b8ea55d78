// A host's side of a telnet negotiation, arriving in pieces of any size.
#include <cassert>

#include "fuzz/support/fuzz_input.h"
#include "sockmsg/protocol/negotiator.h"
#include "sockmsg/protocol/telnet_codes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzInput input(data, size);
    sockmsg::Negotiator negotiator(input.takeText());
    common::ByteBuffer waiting;
    // Each round takes at least the length byte, even for an empty piece, so the loop ends with
    // the input.
    while (!input.empty()) {
        common::Append(waiting, input.takeCounted());
        const sockmsg::Negotiator::Round round = negotiator.analyze(waiting);
        assert(round.consumed <= waiting.size());
        // Only what was consumed goes; the start of an unfinished command waits here for the next
        // piece.
        waiting.erase(waiting.begin(), waiting.begin() + round.consumed);
        if (round.finished) {
            assert(negotiator.endOfRecordAgreed());
            // The size is tested first because end()[-1] needs a byte to read.
            assert(round.replies.size() >= 2 && round.replies.end()[-1] == sockmsg::telnet::kEor);
            break;
        }
    }
    return 0;
}
