#pragma once

#include <gtest/gtest.h>

#include "tests/sockmsg/support/conversation.h"

namespace sockmsg::test {

inline const Answer kNoMessage{1};

inline Answer Delivered(std::string message) {
    return {0, std::move(message)};
}

struct Conversation : testing::Test {
    /// A receive that has waited for its message.
    Answer awaitNext(int capacity = Terminal::kCapacity) const {
        return Await([&] { return terminal.next(capacity); });
    }

    /// Has the host send `bytes`, and returns when they wait at the terminal's socket.
    void arrive(std::string_view bytes) const {
        host.send(bytes);
        AwaitArrival(terminal.entry()->sSocket, bytes.size());
    }

    const SocketLibrary library;
    Host host{library};
    const Terminal terminal{library};
};

}  // namespace sockmsg::test
