// The communication log and the data log of each side. Each does nothing unless it is switched on,
// and a log that cannot be written never fails a call.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/bytes.h"
#include "remotecall/base/result.h"

namespace remotecall {

void LogSent(Side side, common::ConstBytes bytes);
void LogReceived(Side side, common::ConstBytes bytes);

enum class CallStep { RequestSent, ReplyReceived, RequestReceived, ReplySent };

struct CallStatistics {
    std::string_view program;
    std::size_t argumentCount = 0;
    std::uint32_t totalSize = 0;
    /// The argument data as it went over the wire, after packing.
    std::uint32_t bytesMoved = 0;
};

void LogCall(CallStep step, const CallStatistics& call);

}  // namespace remotecall
