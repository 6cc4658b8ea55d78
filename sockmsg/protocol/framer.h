#pragma once

#include <functional>

#include "common/bytes.h"

namespace sockmsg {

enum class CommType {
    /// Unframed: whatever arrives together is a message.
    Default,
    UseTelnetEOR,
    /// A message is all that has arrived by the time that an ETX has.
    UseETX,
};

/// Finds the messages in a stream of bytes. Its caller keeps the bytes that it does not consume, and
/// feeds them again, followed by any that have arrived since.
class Framer {
public:
    /// Takes the next piece of a message, or answers false to be offered it again by a later `feed`.
    /// A piece may be empty. Doubled 0xFF bytes stay doubled.
    using Sink = std::function<bool(common::ConstBytes piece, bool endsMessage)>;

    struct Progress {
        std::size_t consumed = 0;
        /// Said once of an ETX message that outgrew the limit. All of it is consumed and dropped.
        bool tooLong = false;
    };

    explicit Framer(CommType type = CommType::Default) : type_(type) {}

    CommType type() const { return type_; }

    /// `limit` is how many bytes may be kept waiting for an ETX.
    [[nodiscard]] Progress feed(common::ConstBytes bytes, std::size_t limit, const Sink& sink);

private:
    enum class EtxPhase { Collecting, Delivering, Dropping };

    Progress feedEtx(common::ConstBytes bytes, std::size_t limit, const Sink& sink);

    CommType type_;
    EtxPhase etxPhase_ = EtxPhase::Collecting;
};

}  // namespace sockmsg
