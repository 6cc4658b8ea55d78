// The names that the editor gives the menus and toolbars that it saves: the first free number after theirs.
#include "editor/commands/member_numbers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace editor {
namespace {

TEST(MemberNumbers, TakeTheFirstFreeNumberAfterTheirOwnRoundTo1AndNoneWhenAllAreTaken) {
    std::set<std::string> all;
    for (int number = 1; number <= 999; ++number) all.emplace(NumberedName("$menu", number).trimmed());
    const struct {
        const char* current;
        std::set<std::string> taken;
        const char* free;
    } kCases[] = {
        {"$menu000", {}, "$menu001"},           {"$menu004", {"$menu005", "$menu006"}, "$menu007"},
        {"$menu998", {"$menu999"}, "$menu001"}, {"$menu999", {}, "$menu001"},
        {"$menu", {"$menu001"}, "$menu002"},    {"$menu000", all, ""},
    };
    for (const auto& [current, taken, free] : kCases) {
        SCOPED_TRACE(current);
        const std::optional<Name> found = FreeNumberedName("$menu", Name(current), [&](const Name& name) {
            return taken.contains(std::string(name.trimmed()));
        });
        EXPECT_EQ(found ? std::string(found->trimmed()) : "", free);
    }
}

}  // namespace
}  // namespace editor
