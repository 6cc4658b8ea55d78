#include "remotecall/wire/arguments.h"

#include "remotecall/wire/packing.h"

namespace remotecall {
namespace {

std::size_t AddAs(Frame& frame, Method method, std::size_t size, common::ConstBytes data) {
    frame.add(method).add<std::uint32_t>(size).add(data);
    return data.size();
}

bool DeltaWins(std::size_t delta, std::size_t runs, Side sender) {
    return delta == runs ? sender == Side::Client : delta < runs;
}

}  // namespace

DeltaBase SavedCopies::find(std::size_t index) const {
    if (index >= kCapacity || !copies_[index]) return std::nullopt;
    return *copies_[index];
}

void SavedCopies::save(std::size_t index, common::ConstBytes value) {
    if (index < kCapacity) copies_[index].emplace(value.begin(), value.end());
}

void SavedCopies::drop(std::size_t index) {
    if (index < kCapacity) copies_[index].reset();
}

std::size_t AddArgument(Frame& frame, common::ConstBytes value, Flags flags, DeltaBase base, Side sender) {
    const bool deltaAllowed = sender == Side::Client ? flags.allowRequestDeltas() : flags.allowReplyDeltas();
    const auto delta =
        deltaAllowed && base && base->size() == value.size() ? CreateDeltaData(*base, value) : std::nullopt;
    const auto runs = flags.hasAll(Flags::kCompression) ? CompressArgument(value) : std::nullopt;

    if (delta && (!runs || DeltaWins(delta->size(), runs->size(), sender))) {
        return AddAs(frame, Method::Delta, value.size(), *delta);
    }
    if (runs) return AddAs(frame, Method::RunLength, value.size(), *runs);
    return AddAs(frame, Method::Plain, value.size(), value);
}

bool ReadArgumentHead(ByteSource& source, ArgumentHead& head) {
    return source.number(head.method) && source.number(head.size);
}

ArgumentFault ReadArgumentData(ByteSource& source, Method method, common::Bytes target, DeltaBase base) {
    using enum ArgumentFault;
    switch (method) {
        case Method::Plain: return source.receive(target) ? None : BadPlain;
        case Method::RunLength: return UncompressArgument(source, target) ? None : BadRunLength;
        case Method::Delta:
            if (!base || base->size() != target.size()) return NoDeltaBase;
            common::CopyClipped(target, *base);
            return ApplyDeltaData(source, target) ? None : BadDelta;
    }
    return UnknownMethod;
}

}  // namespace remotecall
