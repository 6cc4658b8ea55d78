// Calls of remote programs, in the forms in which COBOL programs make them.
#pragma once

#include <functional>
#include <string_view>

#include "common/padded_text.h"
#include "remotecall/base/fields.h"
#include "remotecall/base/result.h"
#include "remotecall/transport/channel.h"
#include "remotecall/wire/protocol.h"

namespace remotecall {

using ArgumentSize = common::PaddedText<8>;

/// Followed by one `ArgumentSize` for each argument. The numbers are display digits.
struct RemoteProgramBlock {
    common::PaddedText<80> program;
    common::PaddedText<4> notRead;
    common::PaddedText<4> argumentCount;
};
static_assert(sizeof(RemoteProgramBlock) == 88);

/// Sends `program` as it is named here; its server is looked up under the name with the extension.
Result CallServer(std::string_view program, Descriptors arguments);

/// `nextItem` gives the address of each argument in turn.
Result RemoteProgram(const RemoteProgramBlock& block, const std::function<void*()>& nextItem);

/// The first descriptor is the program's name, or a whole block if it is longer than a name field. A block's
/// sizes replace the lengths in the descriptors that follow.
Result IntCallRemoteProgram(Descriptors descriptors);

/// Reads one call reply from a socket that the calling program holds.
Result StandardCallClientReceive(SOCKET socket, Flags flags, std::string_view program, Descriptors arguments,
                                 std::string_view server);

/// Descriptors: a listed program with its extension, and its new server.
[[nodiscard]] bool IntSetPrgServer(Descriptors descriptors);

}  // namespace remotecall
