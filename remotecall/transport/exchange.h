// Messages going to and fro on a channel: logged, timed, and reported when they fail.
#pragma once

#include <string>
#include <string_view>

#include "remotecall/base/result.h"
#include "remotecall/transport/channel.h"
#include "remotecall/wire/frame.h"

namespace remotecall {

/// A channel, and the side that this process plays on it. A client waits for at most TimeOut and
/// dispatches window messages meanwhile; a server blocks.
struct Link {
    Channel& channel;
    Side side;
};

/// What an operation adds to the transport's own reports. An empty text adds nothing.
struct Wording {
    std::string_view sendFailed;
    std::string_view receiveFailed;
    /// When empty, the bytes that stand in place of a boundary are shown.
    std::string_view outOfStep;
};

/// The transfers of one operation. The first failure is reported and kept, and all later ones fail too.
class Exchange final : public ByteSource {
public:
    explicit Exchange(Link link, Wording wording = {}) : link_(link), wording_(wording) {}

    bool send(common::ConstBytes message);
    bool send(const Frame& frame) { return send(frame.bytes()); }

    bool receive(common::Bytes bytes) override;

    /// Receives the byte that must begin or end a frame.
    [[nodiscard]] bool boundary();

    /// Receives the beginning of a frame.
    [[nodiscard]] bool open(Code& code) { return boundary() && number(code); }

    /// Receives a frame that holds one byte.
    template <WireNumber T>
    [[nodiscard]] bool shortFrame(T& content) {
        return boundary() && number(content) && boundary();
    }

    /// Ends the exchange for a reason that the caller found, and answers false.
    bool fail(Result reason, std::string_view report = {});

    Link link() const { return link_; }
    Result result() const { return result_; }
    bool ok() const { return result_ == Result::Ok; }
    std::size_t bytesReceived() const { return bytesReceived_; }

private:
    Link link_;
    Wording wording_;
    Result result_ = Result::Ok;
    std::size_t bytesReceived_ = 0;
};

/// Whatever arrives of the next bytes of `bytes`, logged. Reports nothing.
Arrival ReceiveLogged(Link link, common::Bytes bytes, Patience patience);

}  // namespace remotecall
