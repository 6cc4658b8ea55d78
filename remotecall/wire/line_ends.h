// Line ends of text files that are copied between unlike systems. The client does the converting.
#pragma once

#include "common/bytes.h"
#include "remotecall/wire/protocol.h"

namespace remotecall {

enum class Conversion { None, LfToCrLf, CrLfToLf };

Conversion ConversionForGet(Flags flags);
Conversion ConversionForSend(Flags flags);

/// Converts the blocks of one file, in order.
class LineEndConverter {
public:
    explicit LineEndConverter(Conversion conversion) : conversion_(conversion) {}

    /// The converted block, valid until the next call. Unless the block is the last, a CR at its end is
    /// held back until it is known what follows.
    common::ConstBytes convert(common::ConstBytes block, bool isLast);

private:
    Conversion conversion_;
    bool holdsCr_ = false;
    common::ByteBuffer converted_;
};

}  // namespace remotecall
