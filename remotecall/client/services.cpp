#include "remotecall/client/services.h"

#include <array>

#include "remotecall/client/connections.h"
#include "remotecall/config/settings.h"
#include "remotecall/files/file_get.h"
#include "remotecall/files/file_push.h"
#include "remotecall/files/version_query.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

constexpr std::size_t kLongestCheckedName = 250;
constexpr std::size_t kLongestCheckedPath = 255;

constexpr Wording kVersionCheckWording{"Cannot send data to server in IntVersionCheck",
                                       "Cannot get data from server in IntVersionCheck"};

struct VersionCheckArguments {
    ArgDescriptor result, server, fileName, needsUpdate, localPath, serverPath;
};

struct CommandArguments {
    ArgDescriptor result, server, directory, commandLine, waitFlag;
};

/// The first descriptors under their names; null when there are too few.
template <typename Arguments>
const Arguments* Named(Descriptors descriptors) {
    return descriptors.size_bytes() >= sizeof(Arguments) ? reinterpret_cast<Arguments*>(descriptors.data())
                                                         : nullptr;
}

/// Writes over the beginning of an item and leaves the rest alone.
void Overwrite(const ArgDescriptor& item, std::string_view text) {
    common::CopyClipped(item.bytes(), common::AsBytes(text));
}

/// Runs `work` on the server that a field names, or on the default server when it is blank.
Result WithNamedServer(std::string_view field, const std::function<Result(Connection&)>& work) {
    const std::string server = FieldToString(field);
    if (server.size() > sizeof(ServerNameField)) return Refuse("The server name is too long: " + server);
    return WithServer(server.empty() ? GetSettings().defaultServer : server, work);
}

CopyOutcome Copy(const Connection& connection, const RemoteCopyRecord& record) {
    static_assert(sizeof(FileNameField) < kFileNameWidth);
    const std::string localName = FieldToString(record.localName.whole());
    const std::string serverName = FieldToString(record.serverName.whole());
    const Flags lineEnds = IsFlag(record.isText.whole(), kConvertLineEnds) ? connection.flags : Flags{};
    if (IsFlag(record.direction.whole(), kGetFromServer)) {
        return GetFileFromServer(*connection.channel, localName, serverName, ConversionForGet(lineEnds));
    }
    return PushFile({*connection.channel, Side::Client}, localName, serverName, ConversionForSend(lineEnds));
}

CopyOutcome CompareVersions(Channel& channel, const VersionCheckArguments& arguments) {
    const std::string name = FieldToString(arguments.fileName.text());
    const std::string localPath = ReadManualVersionDirectory() + name;
    if (name.size() > kLongestCheckedName || localPath.size() > kLongestCheckedPath) {
        return {CopyCode::CannotReadLocalFile,
                Refuse("VersionCheck - The file name is too long: " + localPath)};
    }
    const std::optional<FileVersion> local = VersionOfFile(localPath);
    if (!local) return {CopyCode::CannotReadLocalFile};

    Exchange exchange({channel, Side::Client}, kVersionCheckWording);
    if (const auto theirs = QueryVersion(exchange, name)) {
        const Answer needsUpdate = AnswerOf(local->supersedes(theirs->version));
        Overwrite(arguments.needsUpdate, std::string(1, static_cast<char>(needsUpdate)));
        StringToField(arguments.localPath, localPath);
        StringToField(arguments.serverPath, theirs->path);
    }
    return OutcomeOf(exchange);
}

Result SendCommand(Channel& channel, const Frame& command, const ArgDescriptor& result) {
    Exchange exchange({channel, Side::Client});
    std::string digits;
    if (exchange.send(command) && exchange.boundary() && exchange.characters(digits, kReturnCodeWidth) &&
        exchange.boundary()) {
        Overwrite(result, digits);
    }
    return exchange.result();
}

}  // namespace

Result RemoteCopy(RemoteCopyRecord& record) {
    return WithNamedServer(record.server.whole(), [&](const Connection& connection) {
        const CopyOutcome outcome = Copy(connection, record);
        record.result = std::string_view(FormatReturnCode(outcome.code));
        return outcome.result;
    });
}

Result VersionCheck(VersionCheckRecord& record) {
    record.localPath = record.serverPath = "";
    std::array descriptors{Describe(record.result),    Describe(record.server),
                           Describe(record.fileName),  Describe(record.needsUpdate),
                           Describe(record.localPath), Describe(record.serverPath)};
    return IntVersionCheck(descriptors);
}

Result IntVersionCheck(Descriptors descriptors) {
    const auto* arguments = Named<VersionCheckArguments>(descriptors);
    if (!arguments) return Refuse("6 arguments are required when calling VersionCheck");
    if (arguments->result.bytes().size() < kReturnCodeWidth) {
        return Refuse("VersionCheck - Argument 1 must be a 4 byte unsigned display numeric field");
    }
    Overwrite(arguments->result, FormatReturnCode(CopyCode::ConnectionFailed));
    return WithNamedServer(arguments->server.text(), [&](const Connection& connection) {
        const CopyOutcome outcome = CompareVersions(*connection.channel, *arguments);
        Overwrite(arguments->result, FormatReturnCode(outcome.code));
        return outcome.result;
    });
}

Result RemoteCommand(Descriptors descriptors) {
    const auto* arguments = Named<CommandArguments>(descriptors);
    if (!arguments) return Refuse("5 arguments are required when calling RMTCMD", Result::TooFewArguments);
    if (arguments->result.bytes().size() < kReturnCodeWidth) {
        return Refuse("RMTCMD - Argument 1 must be a 4 byte unsigned display numeric field",
                      Result::ResultFieldTooShort);
    }
    const std::string directory = FieldToString(arguments->directory.text());
    const std::string commandLine = FieldToString(arguments->commandLine.text());
    if (!FitsField(directory, kCommandFieldWidth) || !FitsField(commandLine, kCommandFieldWidth)) {
        return Refuse("RMTCMD - The directory or the command line is too long", Result::SendFailed);
    }

    Frame command(Code::RemoteCommand);
    command.addField(directory, kCommandFieldWidth).addField(commandLine, kCommandFieldWidth);
    command.add(common::Load<std::uint8_t>(arguments->waitFlag.bytes()));
    if (FieldToString(arguments->server.text()).empty()) {
        return WithOwnClient("RemoteCommand", [&](Channel& channel) {
            return SendCommand(channel, command, arguments->result);
        });
    }
    return WithNamedServer(arguments->server.text(), [&](const Connection& connection) {
        return SendCommand(*connection.channel, command, arguments->result);
    });
}

}  // namespace remotecall
