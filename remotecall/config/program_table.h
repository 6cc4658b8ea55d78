// Which server runs which program. Names are kept in capitals and found in any letter case.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace remotecall {

class ProgramTable {
public:
    struct Defaults {
        std::string server;
        /// With its full stop.
        std::string extension;
        std::size_t serverCountMax = 0;
    };

    ProgramTable() = default;
    explicit ProgramTable(Defaults defaults) : defaults_(std::move(defaults)) {}

    /// Takes the lines of [RemotePrograms]. Stops at a program that has no server, and answers its name.
    /// The default server always gets a place, over and above the configured room.
    [[nodiscard]] std::optional<std::string> load(std::span<const std::string_view> lines);

    /// `program`, with the default extension unless it has one of one to three characters.
    std::string withExtension(std::string_view program) const;

    /// The program's listed server, else the default server, else nothing.
    std::optional<std::string> serverOf(std::string_view program) const;

    /// Moves a listed program, named with its extension. Fails for a new server when there is no room.
    [[nodiscard]] bool changeServer(std::string_view program, std::string_view server);

    bool hasServer(std::string_view server) const;
    std::size_t serverCount() const { return servers_.size(); }

private:
    Defaults defaults_;
    std::map<std::string, std::string> programs_;
    std::set<std::string> servers_;
    std::size_t room_ = 0;
};

}  // namespace remotecall
