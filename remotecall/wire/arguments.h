// The arguments inside call requests and replies, and the saved copies on which their deltas rest.
#pragma once

#include <array>
#include <optional>

#include "common/bytes.h"
#include "remotecall/base/result.h"
#include "remotecall/wire/frame.h"

namespace remotecall {

enum class Method : std::uint8_t { RunLength = 0x21, Plain = 0x22, Delta = 0x23 };

/// What a delta is taken from or applied to, where there is such a thing.
using DeltaBase = std::optional<common::ConstBytes>;

/// The last value of each argument that went over a connection. Both ends keep the same.
class SavedCopies {
public:
    /// Later arguments are not saved.
    static constexpr std::size_t kCapacity = 30;

    DeltaBase find(std::size_t index) const;
    void save(std::size_t index, common::ConstBytes value);
    void drop(std::size_t index);
    void clear() { copies_ = {}; }

private:
    std::array<std::optional<common::ByteBuffer>, kCapacity> copies_;
};

/// Adds the method, the size and the data of an argument, in the shortest form that `flags` allow, and
/// answers the length of that data. When both packed forms are equally short, a client sends the delta
/// and a server the runs.
std::size_t AddArgument(Frame& frame, common::ConstBytes value, Flags flags, DeltaBase base, Side sender);

struct ArgumentHead {
    Method method{};
    std::uint32_t size = 0;
};

[[nodiscard]] bool ReadArgumentHead(ByteSource& source, ArgumentHead& head);

enum class ArgumentFault { None, BadPlain, BadRunLength, BadDelta, NoDeltaBase, UnknownMethod };

/// Fills `target`, which has the size that the head gave. A delta needs a base of that size too.
[[nodiscard]] ArgumentFault ReadArgumentData(ByteSource& source, Method method, common::Bytes target,
                                             DeltaBase base);

}  // namespace remotecall
