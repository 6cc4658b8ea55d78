#include "remotecall/files/file_get.h"

#include "remotecall/files/file_push.h"

namespace remotecall {
namespace {

constexpr Wording kGetWording{"Cannot send data to server in GetFileFromServer",
                              "Cannot get data from server in GetFileFromServer"};

/// Fetches blocks until the last, or until one cannot be written.
bool FetchBlocks(Exchange& exchange, IncomingFile& file) {
    const Frame request(Code::BlockRequest);
    for (Answer isLast = Answer::No; isLast != Answer::Yes && file.good();) {
        if (!exchange.send(request) || !exchange.boundary() || !file.receiveBlock(exchange) ||
            !exchange.number(isLast) || !exchange.boundary()) {
            return false;
        }
    }
    return exchange.send(Frame(Code::CopyEnd));
}

}  // namespace

CopyOutcome GetFileFromServer(Channel& channel, const std::string& localName, const std::string& serverName,
                              Conversion conversion) {
    IncomingFile file(localName, StagedFile::Start::WithOldContents, conversion);
    if (!file.good()) return {CopyCode::CannotWriteLocalFile};

    Exchange exchange({channel, Side::Client}, kGetWording);
    if (!IsAccepted(exchange, Frame(Code::FileGet).addField(serverName, kFileNameWidth))) {
        return RefusedOrFailed(exchange, CopyCode::Refused);
    }
    if (!FetchBlocks(exchange, file)) return OutcomeOf(exchange);

    if (file.good()) {
        if (file.commit()) return {};
        channel.close();
    }
    return {CopyCode::WriteFailed, Result::WriteFailed};
}

bool HandleCopyFrom(Channel& channel) {
    Exchange exchange({channel, Side::Server}, kServerCopyWording);
    std::string name;
    if (!exchange.field(name, kFileNameWidth) || !exchange.boundary()) return false;

    OutgoingFile file(name);
    if (!SendAnswer(exchange, file.isOpen())) return false;
    for (Code code{}; file.isOpen() && exchange.shortFrame(code) && code == Code::BlockRequest;) {
        if (const auto block = file.nextBlock(exchange)) {
            exchange.send(Frame().addCounted(block->bytes).add(AnswerOf(block->isLast)));
        }
    }
    return exchange.ok();
}

}  // namespace remotecall
