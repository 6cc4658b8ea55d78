#include "remotecall/transport/raw_data.h"

namespace remotecall {
namespace {

constexpr std::size_t kFirstRoom = 1024 * 1024;

bool Resize(common::GlobalMemory& block, std::size_t size) {
    // A movable block of no bytes could not be locked.
    size = std::max<std::size_t>(size, 1);
    if (block) return ::GlobalReAlloc(block.get(), size, GMEM_MOVEABLE) != nullptr;
    block = common::GlobalMemory(::GlobalAlloc(GMEM_MOVEABLE, size));
    return static_cast<bool>(block);
}

bool ReceivePart(Exchange& exchange, common::GlobalMemory& block, std::size_t from, std::size_t to) {
    if (!Resize(block, to)) return exchange.fail(Result::ReceiveFailed);
    const common::LockedMemory memory(block.get());
    if (memory.bytes().size() < to) return exchange.fail(Result::ReceiveFailed);
    return exchange.receive(memory.bytes().subspan(from, to - from));
}

}  // namespace

bool SendRawData(Exchange& exchange, common::ConstBytes data, RawMode mode) {
    if (mode == RawMode::Framed) return exchange.send(Frame(Code::RawData).addCounted(data));

    common::ByteBuffer message;
    common::Append(message, ToWire<std::uint32_t>(data.size()));
    common::Append(message, data);
    return exchange.send(message);
}

std::optional<RawData> ReceiveUnframedData(Exchange& exchange) {
    RawData data;
    if (!exchange.number(data.length)) return std::nullopt;

    std::size_t received = 0;
    do {
        const std::size_t part =
            std::min<std::size_t>(data.length - received, std::max(received, kFirstRoom));
        if (!ReceivePart(exchange, data.block, received, received + part)) return std::nullopt;
        received += part;
    } while (received < data.length);
    ::GlobalLock(data.block.get());
    return data;
}

std::optional<RawData> ReceiveFramedData(Exchange& exchange, const MessageHandler& serve,
                                         std::string_view unknownMessage) {
    for (Code code{};;) {
        if (!exchange.boundary()) return std::nullopt;
        if (!exchange.number(code)) break;
        if (code == Code::RawData) {
            std::optional<RawData> data = ReceiveUnframedData(exchange);
            if (data && exchange.boundary()) return data;
            break;
        }
        const std::optional<bool> served = serve(code);
        if (!served) exchange.fail(Result::NotUnderstood, unknownMessage);
        if (served != true) break;
    }
    exchange.link().channel.close();
    return std::nullopt;
}

}  // namespace remotecall
