// The items that the object tree lists for a stored panel's objects, and the objects that they name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/tree/panel_contents.h"
#include "editor/tree/tree_drag.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"

namespace editor {
namespace {

TEST(TreeItems, OfStaticsLeaveOutBlankLedTextsAndLinesAndStillNameTheirOwnStatic) {
    const support::StoredFile stored =
        support::ReadStoredFile(support::BuildPath("tests/designs/tree_statics.pan"));
    ASSERT_EQ(stored.members.count("STATICS"), 1u);
    const PanelObjects objects = ObjectsOf(common::AsBytes(stored.members.at("STATICS")));
    // The n-th item names the n-th static listed, by its cell.
    std::vector<std::string> chosen;
    for (const PanelObjects::Item& item : objects.statics) {
        const ObjectChoice object = ObjectOfItem(kStaticObject, item);
        chosen.push_back(item.text + " at " + std::to_string(object.staticRow) + "," +
                         std::to_string(object.staticColumn));
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"Second at 3,1", "Third at 4,5"}));
}

}  // namespace
}  // namespace editor
