#include "sockmsg/protocol/negotiator.h"

#include <array>
#include <utility>

#include "sockmsg/base/log.h"
#include "sockmsg/protocol/telnet_codes.h"

namespace sockmsg {
namespace {

using namespace telnet;

constexpr std::string_view kTerminalName = "UNISYS-TD830-ASCII";

/// A reply can be ninety times as long as its request, so a round ends once it has this much to send.
constexpr std::size_t kRepliesPerRound = 4000;

struct SupportedOption {
    std::uint8_t code;
    const char* logName;
};

constexpr SupportedOption kSupportedOptions[] = {
    {kTransmitBinary, "TELNET_NULL"}, {kSuppressGoAhead, "TELNET_ETX"},     {kSendLocation, "TELNET_SendLoc"},
    {kTerminalType, "TELNET_ETX"},    {kEndOfRecord, "TELNET_EndOfRecord"},
};

const SupportedOption* FindOption(std::uint8_t code) {
    const auto found = std::ranges::find(kSupportedOptions, code, &SupportedOption::code);
    return found == std::end(kSupportedOptions) ? nullptr : found;
}

void LogRefusal(const char* operation, std::uint8_t option) {
    const Trace trace(operation);
    LogToken(option, operation);
}

}  // namespace

Negotiator::Round Negotiator::analyze(common::ConstBytes received) {
    const Trace trace("TelnetAnalyze");
    std::size_t consumed = 0;
    while (consumed < received.size() && expecting_ != Expecting::Records &&
           replies_.size() < kRepliesPerRound) {
        expecting_ = take(received[consumed++]);
    }
    const bool allAnswered = consumed == received.size() && expecting_ == Expecting::Data;
    const bool finished = endOfRecordAgreed_ && (allAnswered || expecting_ == Expecting::Records);
    if (finished) common::Append(replies_, kRecordMark);
    return {consumed, std::exchange(replies_, {}), finished};
}

Negotiator::Expecting Negotiator::take(std::uint8_t byte) {
    switch (expecting_) {
        case Expecting::Command: return takeCommand(byte);
        case Expecting::Option: return takeOption(byte);
        case Expecting::EndOfTerminalTypeRequest:
            if (byte != kSe) return expecting_;
            sendTermType();
            return Expecting::Data;
        default: return byte == kIac ? Expecting::Command : Expecting::Data;
    }
}

Negotiator::Expecting Negotiator::takeCommand(std::uint8_t command) {
    if (std::ranges::count(std::array{kSb, kWill, kWont, kDo, kDont}, command) > 0) {
        command_ = command;
        return Expecting::Option;
    }
    // A host may frame its side of the negotiation as a record, and send messages right behind it.
    if (command == kEor && endOfRecordAgreed_) return Expecting::Records;
    Log("      TelnetAnalyze: Unkown code afer IAC");
    return Expecting::Data;
}

Negotiator::Expecting Negotiator::takeOption(std::uint8_t option) {
    switch (command_) {
        case kWill: handleWill(option); break;
        case kDo: handleDo(option); break;
        case kWont: LogRefusal("TelnetHandleWont", option); break;
        case kDont: LogRefusal("TelnetHandleDont", option); break;
        case kSb:
            if (option == kTerminalType) return Expecting::EndOfTerminalTypeRequest;
            Log("      TelnetAnalyze: Unknown Sub type");
            break;
    }
    return Expecting::Data;
}

void Negotiator::handleWill(std::uint8_t option) {
    const Trace trace("TelnetHandleWill");
    LogToken(option, "TelnetHandleWill");
    if (option == kTransmitBinary || option == kEndOfRecord) {
        Log("      TelnetHandleWill: %s", FindOption(option)->logName);
    }
    reply({kIac, kDo, option});
    if (option == kEndOfRecord) endOfRecordAgreed_ = true;
}

void Negotiator::handleDo(std::uint8_t option) {
    const Trace trace("TelnetHandleDo");
    LogToken(option, "TelnetHandleDo");
    const SupportedOption* supported = FindOption(option);
    if (supported) Log("      TelnetHandleDo: %s", supported->logName);
    if (!supported || (option == kSendLocation && stationIdent_.empty())) return reply({kIac, kWont, option});

    reply({kIac, kWill, option});
    if (option == kSendLocation) sendLocation();
    if (option == kEndOfRecord) endOfRecordAgreed_ = true;
}

void Negotiator::sendLocation() {
    reply({kIac, kSb, kSendLocation});
    common::Append(replies_, common::AsBytes(stationIdent_));
    reply({kIac, kSe});
}

void Negotiator::sendTermType() {
    const Trace trace("TelnetSendTermType");
    reply({kIac, kSb, kTerminalType, kIs});
    common::Append(replies_, common::AsBytes(kTerminalName));
    reply({kIac, kSe, kIac, kDo, kEndOfRecord, kIac, kDo, kSuppressGoAhead});
}

}  // namespace sockmsg
