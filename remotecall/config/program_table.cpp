#include "remotecall/config/program_table.h"

#include <algorithm>

#include "remotecall/base/sections.h"

namespace remotecall {
namespace {

constexpr std::size_t kLongestExtension = 3;

/// An entry that names this server counts as not written.
constexpr std::string_view kIgnoredServer = "127.0.0.1";

bool HasExtension(std::string_view name) {
    for (std::size_t length = 1; length <= kLongestExtension && length + 1 < name.size(); ++length) {
        if (name[name.size() - length - 1] == '.') return true;
    }
    return false;
}

}  // namespace

std::optional<std::string> ProgramTable::load(std::span<const std::string_view> lines) {
    room_ = std::max(defaults_.serverCountMax, lines.size());
    for (const std::string_view line : lines) {
        const auto [program, named] = SplitEntry(line);
        if (IsIgnoredKey(program)) continue;

        const std::string server = UpperCased(named.empty() ? defaults_.server : named);
        if (server.empty()) return std::string(program);
        if (server == kIgnoredServer) continue;
        programs_.emplace(UpperCased(withExtension(program)), server);
        servers_.insert(server);
    }
    if (!defaults_.server.empty() && servers_.insert(UpperCased(defaults_.server)).second) ++room_;
    return std::nullopt;
}

std::string ProgramTable::withExtension(std::string_view program) const {
    return std::string(program) + (HasExtension(program) ? "" : defaults_.extension);
}

std::optional<std::string> ProgramTable::serverOf(std::string_view program) const {
    const auto listed = programs_.find(UpperCased(withExtension(program)));
    if (listed != programs_.end()) return listed->second;
    if (defaults_.server.empty()) return std::nullopt;
    return UpperCased(defaults_.server);
}

bool ProgramTable::changeServer(std::string_view program, std::string_view server) {
    const auto listed = programs_.find(UpperCased(program));
    if (listed == programs_.end() || (!hasServer(server) && servers_.size() >= room_)) return false;
    listed->second = *servers_.insert(UpperCased(server)).first;
    return true;
}

bool ProgramTable::hasServer(std::string_view server) const {
    return servers_.contains(UpperCased(server));
}

}  // namespace remotecall
