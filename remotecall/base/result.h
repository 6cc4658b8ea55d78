#pragma once

namespace remotecall {

/// What the client's entries answer. COBOL programs test these numbers.
enum class Result {
    Ok = 0,
    /// There is no connection to the server, or the caller's arguments were refused.
    NotStarted = 1,
    NotExecuted = 2,
    NoServer = 102,
    NotReleased = 108,
    NoTaskData = 109,
    TooFewArguments = 110,
    ResultFieldTooShort = 111,
    WriteFailed = 112,
    SendFailed = 205,
    ReceiveFailed = 207,
    OutOfStep = 208,
    NotUnderstood = 301,
};

/// Whether the exchange stopped halfway, so that what arrives next cannot be trusted.
constexpr bool BreaksConnection(Result result) {
    return result == Result::SendFailed || result == Result::ReceiveFailed || result == Result::OutOfStep ||
           result == Result::NotUnderstood;
}

/// The side of a connection that a process plays. A server process is a client when it calls others.
enum class Side { Client, Server };

/// Whichever of the two belongs to `side`.
template <typename T>
constexpr T ForSide(Side side, T client, T server) {
    return side == Side::Client ? client : server;
}

}  // namespace remotecall
