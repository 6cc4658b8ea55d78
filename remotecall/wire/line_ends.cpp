#include "remotecall/wire/line_ends.h"

#include <utility>

namespace remotecall {
namespace {

Conversion Choose(Flags flags, Conversion withLfServer, Conversion withLfClient) {
    if (flags.hasAll(Flags::kClientCrLf | Flags::kServerLf)) return withLfServer;
    return flags.hasAll(Flags::kClientLf | Flags::kServerCrLf) ? withLfClient : Conversion::None;
}

}  // namespace

Conversion ConversionForGet(Flags flags) {
    return Choose(flags, Conversion::LfToCrLf, Conversion::CrLfToLf);
}

Conversion ConversionForSend(Flags flags) {
    return Choose(flags, Conversion::CrLfToLf, Conversion::LfToCrLf);
}

common::ConstBytes LineEndConverter::convert(common::ConstBytes block, bool isLast) {
    if (conversion_ == Conversion::None) return block;

    converted_.clear();
    for (const std::uint8_t byte : block) {
        const bool needsCr = conversion_ == Conversion::LfToCrLf ? byte == '\n' : holdsCr_ && byte != '\n';
        if (needsCr) converted_.push_back('\r');
        holdsCr_ = conversion_ == Conversion::CrLfToLf && byte == '\r';
        if (!holdsCr_) converted_.push_back(byte);
    }
    if (isLast && std::exchange(holdsCr_, false)) converted_.push_back('\r');
    return converted_;
}

}  // namespace remotecall
