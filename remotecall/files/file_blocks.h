// What the two kinds of file copy share: their outcome, and files that leave and arrive in blocks.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "remotecall/files/staged_file.h"
#include "remotecall/transport/exchange.h"
#include "remotecall/wire/line_ends.h"

namespace remotecall {

/// The four digits in the caller's record.
enum class CopyCode {
    Complete = 0,
    ConnectionFailed = 1,
    OutOfStep = 2,
    Refused = 3,
    CannotWriteLocalFile = 4,
    WriteFailed = 6,
    CannotReadLocalFile = 7,
    BlockRefused = 8,
};

struct CopyOutcome {
    CopyCode code = CopyCode::Complete;
    Result result = Result::Ok;
};

/// `Complete`, or the way in which the exchange failed.
CopyOutcome OutcomeOf(const Exchange& exchange);

/// `refusal` while the exchange is in order, else the way in which it failed.
CopyOutcome RefusedOrFailed(const Exchange& exchange, CopyCode refusal);

/// Sends `frame`, and answers whether the peer said yes to it.
bool IsAccepted(Exchange& exchange, const Frame& frame);

/// Answers the peer's last frame.
bool SendAnswer(Exchange& exchange, bool yes);

class OutgoingFile {
public:
    struct Block {
        /// Converted, and valid until the next block is read.
        common::ConstBytes bytes;
        bool isLast;
    };

    explicit OutgoingFile(const std::string& path, Conversion conversion = Conversion::None);

    bool isOpen() const { return static_cast<bool>(file_); }

    /// The protocol cannot tell the peer of a read error, so that fails the exchange, after a report.
    std::optional<Block> nextBlock(Exchange& exchange);

private:
    std::string path_;
    common::KernelHandle file_;
    LineEndConverter converter_;
    std::array<std::uint8_t, kFileBlockSize> buffer_;
};

class IncomingFile {
public:
    IncomingFile(const std::string& path, StagedFile::Start start, Conversion conversion = Conversion::None);

    /// False when the file could not be opened, or a block could not be written.
    bool good() const { return file_.good(); }

    /// Receives a length and that many bytes, in pieces. They are taken even when they cannot be written,
    /// so that the connection stays in step.
    [[nodiscard]] bool receiveBlock(Exchange& exchange);

    /// Puts the finished file in its place. Reports a failure.
    [[nodiscard]] bool commit();

    void reportFailure() const;

private:
    std::string path_;
    StagedFile file_;
    LineEndConverter converter_;
    common::ByteBuffer buffer_;
};

}  // namespace remotecall
