#pragma once

#include <string>

#include "common/bytes.h"

namespace sockmsg {

/// The client's side of a telnet negotiation: fed the host's bytes, split anywhere, it answers with the
/// replies. Bytes that are no command are passed over.
class Negotiator {
public:
    struct Round {
        /// Whatever lies beyond must be fed again or, once finished, belongs to the host's records.
        std::size_t consumed = 0;
        common::ByteBuffer replies;
        /// End of record is agreed and no command is half read. The replies then end with a record mark.
        bool finished = false;
    };

    /// An empty `stationIdent` refuses to tell the host a location.
    explicit Negotiator(std::string_view stationIdent) : stationIdent_(stationIdent) {}

    [[nodiscard]] Round analyze(common::ConstBytes received);

    bool endOfRecordAgreed() const { return endOfRecordAgreed_; }

private:
    enum class Expecting { Data, Command, Option, EndOfTerminalTypeRequest, Records };

    Expecting take(std::uint8_t byte);
    Expecting takeCommand(std::uint8_t command);
    Expecting takeOption(std::uint8_t option);
    void handleWill(std::uint8_t option);
    void handleDo(std::uint8_t option);
    void sendLocation();
    void sendTermType();
    void reply(std::initializer_list<std::uint8_t> bytes) { common::Append(replies_, bytes); }

    std::string stationIdent_;
    Expecting expecting_ = Expecting::Data;
    /// The command whose option is expected.
    std::uint8_t command_ = 0;
    bool endOfRecordAgreed_ = false;
    common::ByteBuffer replies_;
};

}  // namespace sockmsg
