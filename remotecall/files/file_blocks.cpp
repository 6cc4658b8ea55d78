#include "remotecall/files/file_blocks.h"

#include "remotecall/base/disk.h"
#include "remotecall/reports/errors.h"

namespace remotecall {
namespace {

/// Room for any block of a well-behaved peer, even one of nothing but converted line ends.
constexpr std::size_t kPieceSize = 2 * kFileBlockSize;

}  // namespace

CopyOutcome OutcomeOf(const Exchange& exchange) {
    if (exchange.ok()) return {};
    return {exchange.result() == Result::OutOfStep ? CopyCode::OutOfStep : CopyCode::ConnectionFailed,
            exchange.result()};
}

CopyOutcome RefusedOrFailed(const Exchange& exchange, CopyCode refusal) {
    return exchange.ok() ? CopyOutcome{refusal} : OutcomeOf(exchange);
}

bool IsAccepted(Exchange& exchange, const Frame& frame) {
    Answer answer{};
    return exchange.send(frame) && exchange.shortFrame(answer) && answer == Answer::Yes;
}

bool SendAnswer(Exchange& exchange, bool yes) {
    return exchange.send(Frame().add(AnswerOf(yes)));
}

OutgoingFile::OutgoingFile(const std::string& path, Conversion conversion)
    : path_(path), file_(OpenForReading(path)), converter_(conversion) {}

std::optional<OutgoingFile::Block> OutgoingFile::nextBlock(Exchange& exchange) {
    const std::optional<common::Bytes> bytes = ReadBlock(file_, buffer_);
    if (!bytes) {
        exchange.fail(Result::SendFailed, "Could not read the following file:\n\n" + path_);
        return std::nullopt;
    }
    const bool isLast = bytes->size() < buffer_.size();
    return Block{converter_.convert(*bytes, isLast), isLast};
}

IncomingFile::IncomingFile(const std::string& path, StagedFile::Start start, Conversion conversion)
    : path_(path), file_(path, start), converter_(conversion), buffer_(kPieceSize) {}

bool IncomingFile::receiveBlock(Exchange& exchange) {
    std::uint32_t left = 0;
    if (!exchange.number(left)) return false;
    while (left > 0) {
        const common::Bytes piece = common::Slice(common::Bytes(buffer_), 0, left);
        if (!exchange.receive(piece)) return false;
        file_.write(converter_.convert(piece, /*isLast=*/false));
        left -= piece.size();
    }
    return true;
}

bool IncomingFile::commit() {
    file_.write(converter_.convert({}, /*isLast=*/true));
    if (file_.commit()) return true;
    reportFailure();
    return false;
}

void IncomingFile::reportFailure() const {
    ShowError("Could not download the following file:\n\n" + path_);
}

}  // namespace remotecall
