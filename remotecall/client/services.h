// What a server does for a client besides running programs: file copies, version checks and commands.
#pragma once

#include "common/padded_text.h"
#include "remotecall/base/fields.h"
#include "remotecall/base/result.h"

namespace remotecall {

using ServerNameField = common::PaddedText<80>;
using FileNameField = common::PaddedText<128>;

// The letters that the records' flag fields are tested for, in either case.
inline constexpr char kGetFromServer = 'I';
inline constexpr char kConvertLineEnds = 'Y';

struct RemoteCopyRecord {
    common::PaddedText<kReturnCodeWidth> result;
    /// Blank for the default server.
    ServerNameField server;
    FileNameField localName;
    FileNameField serverName;
    /// `kGetFromServer` gets the server's file; anything else sends the local one.
    common::PaddedText<1> direction;
    /// `kConvertLineEnds` converts line ends between unlike systems.
    common::PaddedText<1> isText;
};
static_assert(sizeof(RemoteCopyRecord) == 342);

/// The result field stays as it was when there is no connection.
Result RemoteCopy(RemoteCopyRecord& record);

struct VersionCheckRecord {
    common::PaddedText<kReturnCodeWidth> result;
    ServerNameField server;
    FileNameField fileName;
    /// `Answer::Yes` when the server's copy is missing, older or of another size.
    common::PaddedText<1> needsUpdate;
    FileNameField localPath;
    FileNameField serverPath;
};
static_assert(sizeof(VersionCheckRecord) == 469);

/// After a failure the paths are blank, and the flag is as it was.
Result VersionCheck(VersionCheckRecord& record);

/// Descriptors: the six members of the record, in order.
Result IntVersionCheck(Descriptors descriptors);

/// Descriptors: result, server, directory, command line and wait flag. A blank server is the process's
/// own client.
Result RemoteCommand(Descriptors descriptors);

}  // namespace remotecall
