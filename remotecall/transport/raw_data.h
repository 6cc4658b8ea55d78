// Raw data: blocks of bytes that programs exchange outside any call.
#pragma once

#include <functional>
#include <optional>

#include "common/handles.h"
#include "remotecall/transport/exchange.h"

namespace remotecall {

/// A movable block, locked once, that the calling program frees.
struct RawData {
    common::GlobalMemory block;
    std::uint32_t length = 0;
};

bool SendRawData(Exchange& exchange, common::ConstBytes data, RawMode mode);

/// Receives a length and that many bytes. Memory is taken as the bytes arrive, not on the peer's word.
std::optional<RawData> ReceiveUnframedData(Exchange& exchange);

/// Serves a message whose code has been read. Answers whether that succeeded; nothing for an unknown code.
using MessageHandler = std::function<std::optional<bool>(Code)>;

/// Passes messages to `serve` until a frame of raw data arrives. A failure inside a message closes the
/// channel; one between messages, such as a time-out, leaves it fit for another try.
std::optional<RawData> ReceiveFramedData(Exchange& exchange, const MessageHandler& serve,
                                         std::string_view unknownMessage);

}  // namespace remotecall
