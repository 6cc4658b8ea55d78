/*
 * Defines groups in the current panel by block calls, then reads the panel back to see which
 * fields are tied, which ids were given and what a get writes to the caller. Fields and groups
 * without an id get one from the panel, so the ids expected here follow from the order of the
 * calls within each test.
 */
#include "runtime/core/items/groups.h"

#include "tests/runtime/items/item_blocks.h"

namespace runtime {
namespace {

using Groups = EmptyPanel;
using OemGroups = EmptyOemPanel;

Block GroupBlock(const GroupLayout& layout, const std::vector<std::string>& texts = {"", ""},
                 std::optional<std::size_t> room = {}) {
    return {TextOf(layout), TextOf(GroupAttributes{}), texts, room};
}

// The first text carries the members as 16-bit words and the second the title. The count is in
// words: three members give a count of 3 and a length of 6 bytes.
int Define(GroupLayout layout, const std::vector<int>& members = {}, const std::string& title = "") {
    layout.memberCount = static_cast<std::int16_t>(members.size());
    return GroupBlock(layout, {Words(members), title}).call(FunctionCode::SetGroupDef);
}

TEST_F(Groups, TheFirstMembersAreTiedUntilTheGroupGoes) {
    for (const std::int16_t row : {1, 2, 3, 4}) AddFieldAt(row, 0);
    AddFieldAt(5, 0, {.protection = Protection::DisplayOnly});
    const auto groupIds = [] {
        Ids ids;
        for (const Field field : FieldsOf(CurrentPanel())) ids.push_back(field.layout().groupId);
        return ids;
    };

    ASSERT_EQ(Define({.id = 6}), 0);
    // Field 99 does not exist, yet the call succeeds and ties the other three. Tab order puts 1
    // right behind 3, as the member list does; 5 is display-only and has no place there.
    ASSERT_EQ(Define({.id = 6}, {5, 3, 1, 99}), 0);
    EXPECT_EQ(groupIds(), (Ids{6, 0, 6, 0, 6}));
    EXPECT_EQ(List(Section::TabOrder), (Ids{2, 3, 1, 4}));

    // Members are already tied, so this list no longer changes anything: field 2 stays free. The
    // empty definition at the start did not count as such a first list.
    ASSERT_EQ(Define({.id = 6}, {5, 3, 1, 2}), 0);
    EXPECT_EQ(groupIds(), (Ids{6, 0, 6, 0, 6}));

    RemoveField(3);
    for (int time = 0; time < 2; ++time) EXPECT_EQ(GroupBlock({.id = 6}).call(FunctionCode::DeleteGroup), 0);
    EXPECT_EQ(groupIds(), (Ids{0, 0, 0, 0}));
    EXPECT_EQ(GroupBlock({.id = 6}).call(FunctionCode::GetGroupDef), 1);
}

TEST_F(Groups, GetTheLowestFreeIdWhileThereIsOne) {
    Define({.id = 2, .row = 5});
    Define({.row = 7});
    Define({.row = 1});
    Block block = GroupBlock({});
    Ids walked;
    // The same block serves the whole walk, and a nonzero result ends it. The expected ids 3, 2, 1
    // have the rows 1, 5, 7.
    for (int result = block.restart(FunctionCode::GetNextGroupDef); result == 0;
         result = block.call(FunctionCode::GetNextGroupDef)) {
        walked.push_back(block.numbers<GroupLayout>().id);
    }
    EXPECT_EQ(walked, (Ids{3, 2, 1}));

    // Ids 1 to 3 are in use, so this fills the range up to 500. After that a definition without an
    // id is refused with 1, while an explicit 999 is still accepted.
    for (std::int16_t id = 4; id <= 500; ++id) ASSERT_EQ(Define({.id = id}), 0);
    const std::string full = PanelBytes();
    EXPECT_EQ(Define({}), 1);
    EXPECT_TRUE(PanelBytes() == full);
    EXPECT_EQ(Define({.id = 999}), 0);
}

TEST_F(OemGroups, MembersAndTitleComeBackInsideTheCallersArea) {
    // The second id is a letter that translating would change.
    const std::string members = Words({1, 0xE9});
    Define({.id = 1}, {1, 0xE9}, kOem);
    EXPECT_EQ(common::AsText(Group(CurrentPanel(), 1).record().text(kGroupTitleText)), kAnsi);

    // The members take 4 bytes. With places of 6 and 3 the title starts right behind those 4
    // bytes, not at 6, and the last two dots stay. A block with one length gets no title at all.
    const struct {
        const char* what;
        std::vector<std::string> places;
        std::size_t room;
        std::string expected;
    } cases[] = {
        {"whole", {"", ""}, 20, members + kOem},
        {"whole, but cut", {"", ""}, 6, members + "ca"},
        {"the title follows the members", {"......", "..."}, 9, members + "caf.."},
        {"lengths beyond the area", {"....", "...."}, 5, members + "c"},
        {"an older header", {".."}, 4, Words({1}) + ".."},
    };
    for (const auto& test : cases) {
        Block block = GroupBlock({.id = 1}, test.places, test.room);
        EXPECT_EQ(block.call(FunctionCode::GetGroupDef), 0);
        EXPECT_EQ(block.variable(), test.expected) << test.what;
    }
}

}  // namespace
}  // namespace runtime
