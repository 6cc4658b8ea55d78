#include "sockmsg/protocol/framer.h"

#include "sockmsg/base/log.h"
#include "sockmsg/protocol/telnet_codes.h"

namespace sockmsg {
namespace {

using common::ConstBytes;
using telnet::kIac;

constexpr std::uint8_t kEtx = 0x03;
constexpr std::uint8_t kGroupSeparator = 0x1D;
constexpr std::size_t kMarkSize = sizeof telnet::kRecordMark;

struct Rules {
    /// IAC IAC is data, so its second byte begins no mark.
    bool doublesIac;
    /// A group separator is the first byte of a new message.
    bool splitsGroups;
};

constexpr Rules kRecordRules{.doublesIac = true, .splitsGroups = false};
constexpr Rules kUnframedRules{.doublesIac = true, .splitsGroups = true};
constexpr Rules kEtxRules{.doublesIac = false, .splitsGroups = true};

struct Piece {
    std::size_t length;
    /// The length, and the mark behind it if there is one.
    std::size_t consumed;
    bool endsMessage;
};

Piece FirstPiece(ConstBytes bytes, Rules rules) {
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        if (rules.splitsGroups && bytes[at] == kGroupSeparator && at > 0) return {at, at, true};
        if (bytes[at] != kIac) continue;
        // What a last IAC means is up to a byte that has yet to arrive.
        if (at + 1 == bytes.size()) return {at, at, false};
        if (bytes[at + 1] == telnet::kEor) return {at, at + kMarkSize, true};
        if (bytes[at + 1] == kIac && rules.doublesIac) ++at;
    }
    return {bytes.size(), bytes.size(), false};
}

std::size_t Split(ConstBytes bytes, Rules rules, const Framer::Sink& sink) {
    std::size_t consumed = 0;
    for (;;) {
        const Piece piece = FirstPiece(bytes.subspan(consumed), rules);
        if (piece.consumed == 0 || !sink(bytes.subspan(consumed, piece.length), piece.endsMessage)) break;
        consumed += piece.consumed;
    }
    return consumed;
}

bool EndsWithMark(ConstBytes bytes, Rules rules) {
    if (bytes.empty() || bytes.back() != telnet::kEor) return false;
    std::size_t iacs = 0;
    for (auto byte = bytes.rbegin() + 1; byte != bytes.rend() && *byte == kIac; ++byte) ++iacs;
    return rules.doublesIac ? iacs % 2 == 1 : iacs > 0;
}

/// Bytes that arrived together are one message, unless the host ends them with a record mark although
/// none was agreed on.
std::size_t DeliverBurst(ConstBytes bytes, Rules rules, const Framer::Sink& sink) {
    if (EndsWithMark(bytes, rules)) return Split(bytes, rules, sink);
    return !bytes.empty() && sink(bytes, true) ? bytes.size() : 0;
}

}  // namespace

Framer::Progress Framer::feed(ConstBytes bytes, std::size_t limit, const Sink& sink) {
    if (type_ == CommType::UseETX) return feedEtx(bytes, limit, sink);
    if (type_ == CommType::UseTelnetEOR) return {Split(bytes, kRecordRules, sink)};
    return {DeliverBurst(bytes, kUnframedRules, sink)};
}

Framer::Progress Framer::feedEtx(ConstBytes bytes, std::size_t limit, const Sink& sink) {
    const bool hasEtx = common::AsText(bytes).find(kEtx) != std::string_view::npos;
    if (etxPhase_ == EtxPhase::Dropping) {
        if (hasEtx) etxPhase_ = EtxPhase::Collecting;
        return {bytes.size()};
    }
    if (hasEtx || etxPhase_ == EtxPhase::Delivering) {
        // What follows the ETX stays with it: a host may send a check byte there.
        if (etxPhase_ == EtxPhase::Collecting) Log("      ReadNextMessage: Found ETX");
        const std::size_t consumed = DeliverBurst(bytes, kEtxRules, sink);
        etxPhase_ = consumed < bytes.size() ? EtxPhase::Delivering : EtxPhase::Collecting;
        return {consumed};
    }
    if (bytes.size() <= limit) return {};
    etxPhase_ = EtxPhase::Dropping;
    return {bytes.size(), true};
}

}  // namespace sockmsg
