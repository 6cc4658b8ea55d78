// The entry of the connection table. Programs get its address, so its layout is public.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "common/padded_text.h"

namespace sockmsg {

using TaskKey = std::uint32_t;

inline constexpr std::size_t kQueueSlots = 30;
inline constexpr std::uint32_t kNoSocket = 0;

enum class CommMode : std::uint32_t { None = 0, Telnet = 1, Etx = 2 };

/// A terminated text of at most 255 characters.
class EntryText {
public:
    static constexpr std::size_t kLongest = 255;

    /// Cuts `text` to fit.
    void assign(std::string_view text) { common::CopyPadded(characters_, text.substr(0, kLongest), '\0'); }
    std::string_view view() const { return common::UpToNul({characters_.data(), kLongest}); }

private:
    std::array<char, kLongest + 1> characters_{};
};

/// The used slots come first, oldest first. Only the last of them can hold a partial message.
struct MessageQueue {
    /// Handles of global memory; null in a free slot.
    std::array<void*, kQueueSlots> daMsgList{};
    std::array<std::uint32_t, kQueueSlots> uaMsgSize{};
    std::array<std::uint32_t, kQueueSlots> bFullMsg{};
};

struct CWI {
    TaskKey hTask = 0;
    std::uint32_t sSocket = kNoSocket;
    std::uint32_t reserved = 0;
    EntryText host;
    EntryText stationIdent;
    EntryText port;
    CommMode mode = CommMode::None;
    MessageQueue MsgQ;
};
static_assert(sizeof(CWI) == 1144);

}  // namespace sockmsg
