#include "remotecall/files/file_push.h"

namespace remotecall {
namespace {

constexpr Wording kClientSenderWording{"Cannot send data to server in SendFileToServer",
                                       "Cannot get data from server in SendFileToServer"};
constexpr Wording kServerSenderWording{"Cannot send data to client in SendFileToClient",
                                       "Cannot receive data from client in SendFileToClient",
                                       "Data stream is out of sequence in SendFileToClient"};
constexpr Wording kClientReceiverWording{"Cannot send data to client in HandleCopyToClient",
                                         "Cannot receive data from client in HandleCopyToClient"};

bool ReceiveBlocks(Exchange& exchange, IncomingFile& file) {
    Code code{};
    while (file.good() && exchange.open(code) && code == Code::FileBlock) {
        if (file.receiveBlock(exchange) && exchange.boundary()) SendAnswer(exchange, file.good());
    }
    if (!exchange.ok()) return false;
    if (code == Code::CopyEnd) return exchange.boundary() && file.commit();

    // The sender gives up on a refused block, and a server has other requests to serve.
    if (!file.good() && exchange.link().side == Side::Server) return true;
    file.reportFailure();
    return false;
}

}  // namespace

CopyOutcome PushFile(Link link, const std::string& localName, const std::string& remoteName,
                     Conversion conversion) {
    OutgoingFile file(localName, conversion);
    if (!file.isOpen()) return {CopyCode::CannotReadLocalFile};

    Exchange exchange(link, ForSide(link.side, kClientSenderWording, kServerSenderWording));
    if (!IsAccepted(exchange, Frame(Code::FilePush).addField(remoteName, kFileNameWidth))) {
        return RefusedOrFailed(exchange, CopyCode::Refused);
    }
    while (const auto block = file.nextBlock(exchange)) {
        if (!block->bytes.empty() && !IsAccepted(exchange, Frame(Code::FileBlock).addCounted(block->bytes))) {
            return RefusedOrFailed(exchange, CopyCode::BlockRefused);
        }
        if (block->isLast) break;
    }
    exchange.send(Frame(Code::CopyEnd));
    return OutcomeOf(exchange);
}

bool HandleCopyTo(Link link, const PathFilter& accepts) {
    Exchange exchange(link, ForSide(link.side, kClientReceiverWording, kServerCopyWording));
    std::string path;
    if (!exchange.field(path, kFileNameWidth) || !exchange.boundary()) return false;
    if (accepts && !accepts(path)) return SendAnswer(exchange, false);

    IncomingFile file(path, StagedFile::Start::Empty);
    if (!file.good()) return SendAnswer(exchange, false);
    return SendAnswer(exchange, true) && ReceiveBlocks(exchange, file);
}

}  // namespace remotecall
