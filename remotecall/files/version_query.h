// The version query, on which both kinds of version control rest: how old and how large is your copy?
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "remotecall/transport/exchange.h"

namespace remotecall {

/// All zero for a file that does not exist.
struct FileVersion {
    /// Of the last change, in seconds since 1970.
    std::int32_t time = 0;
    std::uint32_t size = 0;

    /// Whether a peer that holds `other` needs this one.
    bool supersedes(const FileVersion& other) const { return time > other.time || size != other.size; }
};

struct VersionInformation {
    FileVersion version;
    std::string path;
};

std::optional<FileVersion> VersionOfFile(const std::string& path);

/// Asks the peer about `name`, which must fit its field.
std::optional<VersionInformation> QueryVersion(Exchange& exchange, const std::string& name);

/// The name in a query whose code has been read.
std::optional<std::string> ReadVersionQuery(Exchange& exchange);

/// Answers a query with the facts about the local file `path`.
bool SendVersionInformation(Exchange& exchange, const std::string& path);

/// Answers a query of manual version control whose code has been read.
[[nodiscard]] bool GetVCFInfo(Link link);

}  // namespace remotecall
