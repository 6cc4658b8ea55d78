// Calls as a careless but honest program makes them: any function code of the table, in any order, with
// blocks whose lengths are what the block says they are, and names of panels that may or may not exist.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "runtime/core/base/key_codes.h"
#include "runtime/core/calls/function_code.h"

namespace random_calls {

/// What the calls may expect of the library they go to.
struct Target {
    std::string prefix;  // of the options, as in "PLD"
    /// A conversation that waits for the user is the user's to end, so on a display the conversations
    /// only poll.
    bool hasDisplay = true;
    /// The editor's library opens the editor for `run-panel-editor`, which waits for the user.
    bool opensEditor = false;
};

struct Call {
    runtime::FunctionCode code;
    /// The block as passed; guard bytes follow it in memory, which the call must leave alone.
    std::uint8_t* block;
    std::size_t length;
    /// Codes that copy a whole member into the block say nothing of its length.
    bool mayWriteBeyond;
};

inline constexpr std::string_view kGuard = "<guard>";

/// The panel file that every sequence starts with, in the panel language.
extern const char* const kPanelSource;
inline constexpr std::string_view kPanelFileName = "random.pan";

class CallMaker {
public:
    CallMaker(const Target& target, std::uint32_t seed);

    /// The next call of the sequence. Its block, and any area that it points to, stays where it is
    /// until the maker is destroyed, since the runtime may keep addresses of either.
    Call next();

    /// True when the call's guard bytes are as they were.
    static bool guardIsWhole(const Call& call);

private:
    runtime::FunctionCode nextCode();
    common::ByteBuffer openingBlock(runtime::FunctionCode code);
    common::ByteBuffer blockFor(runtime::FunctionCode code);
    common::ByteBuffer record(runtime::FunctionCode code);
    common::ByteBuffer textBlock(runtime::FunctionCode code);
    common::ByteBuffer windowActionBlock();
    common::ByteBuffer keyListBlock();
    common::ByteBuffer memberToRead();
    common::ByteBuffer converseBlock();
    common::ByteBuffer rowBufferBlock();
    common::ByteBuffer propertyBlock();
    common::ByteBuffer messageBoxBlock();
    common::ByteBuffer clipboardBlock();
    common::ByteBuffer adapterBlock();
    common::ByteBuffer fileBlock();
    common::ByteBuffer memberToWrite();

    /// Room that lives as long as the maker, for blocks and for areas that blocks point to.
    std::uint8_t* keep(common::ByteBuffer bytes);
    std::uint32_t addressOf(common::ByteBuffer bytes);

    int below(int limit) { return static_cast<int>(random_() % static_cast<std::uint32_t>(limit)); }
    bool oneIn(int chances) { return below(chances) == 0; }
    /// A number that is often small enough to name something, and now and then anything at all.
    std::int16_t smallNumber();
    std::string panelName();
    std::string fieldName();
    std::string randomLetters(std::size_t length);
    std::vector<runtime::KeyCode> randomKeys(int most);

    Target target_;
    std::mt19937 random_;
    std::vector<runtime::FunctionCode> codes_;
    std::size_t made_ = 0;
    std::deque<common::ByteBuffer> kept_;
    /// The block of the last `read-member`, which the runtime filled with the member.
    const std::uint8_t* lastMemberRead_ = nullptr;
};

}  // namespace random_calls
