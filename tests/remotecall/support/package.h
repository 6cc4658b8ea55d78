// tslsrv32.dll as a program meets it, with its configuration file and its error log.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tests/standins/remotecall/listener.h"
#include "tests/support/shipped_library.h"

namespace support {

/// Lines for "tessalin.ini", each ending in a line feed. Where a key is given twice, the first counts.
struct Configuration {
    std::string client;
    std::string server;
    /// Whole further sections.
    std::string rest;
};

inline const std::string kAllPacking = "DataCompression=TRUE\nDeltaCompression=true\nPersistentDelta=True\n";

/// Writes the file. Unless `lines` say otherwise, the default server is 127.0.0.1, a client waits for as
/// long as a test does, and reports go to "errors.log" in the same folder.
void Configure(std::uint16_t port, const Configuration& lines = {}, const std::string& folder = ".");

/// The reports that were made in `folder` since this was last called.
std::string TakeErrors(const std::string& folder = ".");

/// Stand-ins for the listener and for a server program, at work in the folder "server".
class StandInServer : public Listener {
public:
    explicit StandInServer(const Configuration& lines = {},
                           const std::string& program = "tests/rpc_server.exe");
};

std::string Padded(std::string_view text, std::size_t width);

struct Descriptor {
    void* address;
    std::uint32_t length;
    std::uint32_t rest[2];
};

/// Loads the library, which reads the configuration of the current directory.
class Package : public ShippedLibrary {
public:
    Package() : ShippedLibrary("tslsrv32.dll") {}

    template <typename... Arguments>
    int call(const char* name, Arguments... arguments) const {
        return entry<int(Arguments...)>(name)(arguments...);
    }

    /// Calls an entry of the descriptor form. The items are strings or spans of characters.
    int callWith(const char* name, auto&&... items) const { return callDescribed(name, "", items...); }

    int callServer(const char* program, auto&&... items) const {
        return callDescribed("CallServer", program, items...);
    }

    /// `RemoteCopy`. Answers the result field, a blank and the return code.
    std::string copy(std::string_view local, char direction, std::string_view remote, char isText = 'N',
                     std::string_view server = "") const;

    /// Calls an entry that hands over raw data, and frees the block.
    std::optional<std::string> receiveRaw(const char* name, auto... socket) const {
        std::uint32_t length = 0;
        const HGLOBAL block = entry<HGLOBAL(decltype(socket)..., std::uint32_t*)>(name)(socket..., &length);
        return TakeBlock(block, length);
    }

private:
    int callDescribed(const char* name, const char* text, auto&... items) const {
        std::array<Descriptor, sizeof...(items)> descriptors{Descriptor{items.data(), items.size()}...};
        return call(name, text, descriptors.size(), descriptors.data());
    }

    static std::optional<std::string> TakeBlock(HGLOBAL block, std::uint32_t length);
};

}  // namespace support
