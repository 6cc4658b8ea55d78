// The constants of the wire protocol. Peers on other systems speak it too, so none of them may change.
#pragma once

#include <cstddef>
#include <cstdint>

namespace remotecall {

/// The first and the last byte of every frame.
inline constexpr std::uint8_t kBoundary = 0x7F;

/// The second byte of a frame that opens an exchange.
enum class Code : std::uint8_t {
    CallRequest = 0x22,
    Quit = 0x23,
    CallReply = 0x24,
    NotExecuted = 0x26,
    ServerGone = 0x28,
    RemoteCommand = 0x29,
    FileGet = 0x2A,
    FilePush = 0x2B,
    BlockRequest = 0x2C,
    CopyEnd = 0x2D,
    FileBlock = 0x2E,
    VersionQuery = 0x2F,
    VersionInformation = 0x30,
    VersionListEnd = 0x31,
    VersionSkip = 0x32,
    RawData = 0x33,
    /// The handshake has no code: this is the first letter of its package name.
    Handshake = 'T',
};

/// Set in the code of a reply after which the server closes the connection.
inline constexpr std::uint8_t kThenClose = 0x80;

enum class Answer : std::uint8_t { Yes = 'Y', No = 'N' };

constexpr Answer AnswerOf(bool yes) {
    return yes ? Answer::Yes : Answer::No;
}

/// Whether the server's raw data travels in frames.
enum class RawMode : std::uint8_t { Unframed = '0', Framed = '1' };

/// The options of a connection, as the handshake settles them.
struct Flags {
    enum : std::uint32_t {
        kCompression = 0x01,
        kDelta = 0x02,
        kPersistentDelta = 0x04,
        kClientOffersFiles = 0x08,
        kClientAcceptsFiles = 0x10,
        kServerOffersFiles = 0x20,
        kServerAcceptsFiles = 0x40,
        kClientCrLf = 0x80,
        kClientLf = 0x100,
        kServerCrLf = 0x200,
        kServerLf = 0x400,
    };

    std::uint32_t bits = 0;

    constexpr bool hasAll(std::uint32_t wanted) const { return (bits & wanted) == wanted; }
    constexpr void set(std::uint32_t which, bool on) { bits = on ? bits | which : bits & ~which; }

    /// Whether a reply may hold differences from the request.
    constexpr bool allowReplyDeltas() const { return hasAll(kCompression | kDelta); }
    /// Whether a request may hold differences from the last reply.
    constexpr bool allowRequestDeltas() const { return allowReplyDeltas() && hasAll(kPersistentDelta); }
};

// Widths of the text fields, which are filled up with zero bytes.
inline constexpr std::size_t kFileNameWidth = 250;
inline constexpr std::size_t kCommandFieldWidth = 250;
inline constexpr std::size_t kQueryNameWidth = 256;
inline constexpr std::size_t kVersionPathWidth = 512;

inline constexpr std::size_t kFileBlockSize = 5000;

}  // namespace remotecall
