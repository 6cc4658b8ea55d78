/*
 * Drives the static-definition calls through blocks and checks the result codes and what the panel
 * holds afterwards. A block is built from a layout, a text and the room for an answer, sent with a
 * function code and then read back. Walking the whole list into one string shows inserts, changes
 * and deletes together with their order.
 */
#include "runtime/core/items/statics.h"

#include "tests/runtime/items/item_blocks.h"

namespace runtime {
namespace {

using Statics = EmptyPanel;
using OemStatics = EmptyOemPanel;

Block StaticBlock(const StaticLayout& layout, const std::string& text = "",
                  std::optional<std::size_t> room = {}, StaticType type = StaticType::Text) {
    return {TextOf(layout), TextOf(StaticAttributes{.type = type}), {text}, room};
}

// Every turn builds a new block, so the place in the walk is kept by the runtime, not by the
// block. Only the first turn restarts it, and a non-zero result ends it.
std::string WalkedTexts() {
    std::string texts;
    for (bool first = true;; first = false) {
        Block block = StaticBlock({}, "", 40);
        const auto code = FunctionCode::GetNextStaticDef;
        if ((first ? block.restart(code) : block.call(code)) != 0) return texts;
        texts += block.text(0) + "|";
    }
}

TEST_F(Statics, AreFoundByIdOrPositionAndKeptInOrder) {
    // Each step works on the list the one before left. In the last, row 1 comes before c at row 9,
    // so d goes in front and two statics share id 7.
    const struct {
        const char* what;
        StaticLayout layout;
        std::string text, expected;
    } steps[] = {
        {"new", {.row = 5, .column = 1}, "a", "a|"},
        {"new, in front", {.id = 7, .row = 2}, "b", "b|a|"},
        {"changed by position, and longer", {.row = 5, .column = 1}, "longer", "b|longer|"},
        {"changed by id, staying in place", {.id = 7, .row = 9}, "c", "c|longer|"},
        {"an id that lies further on is not seen", {.id = 7, .row = 1}, "d", "d|c|longer|"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(StaticBlock(step.layout, step.text).call(FunctionCode::SetStaticDef), 0);
        EXPECT_EQ(WalkedTexts(), step.expected) << step.what;
    }

    // The delete takes the first static with id 7, which is d.
    EXPECT_EQ(StaticBlock({.id = 7}).call(FunctionCode::DeleteStatic), 0);
    // Row 5 alone means column 0, while the remaining static is at column 1.
    EXPECT_EQ(StaticBlock({.row = 5}).call(FunctionCode::DeleteStatic), 1);
    EXPECT_EQ(StaticBlock({.row = 5}).call(FunctionCode::GetStaticDef), 1);
    EXPECT_EQ(WalkedTexts(), "c|longer|");
}

TEST_F(Statics, AGetStaysInsideTheCallersArea) {
    StaticBlock({.id = 1, .width = 90}, "Customer:").call(FunctionCode::SetStaticDef);
    // The length of the caller's text limits the answer, and so does the room: three dots take
    // "Cus" and leave the rest alone. Even with no room the numbers come back.
    const struct {
        std::string place;
        std::size_t room;
        std::string expected;
    } cases[] = {{"", 4, "Cust"}, {"...", 6, "Cus..."}, {".........", 2, "Cu"}, {".........", 0, ""}};
    for (const auto& test : cases) {
        Block block = StaticBlock({.id = 1}, test.place, test.room);
        EXPECT_EQ(block.call(FunctionCode::GetStaticDef), 0);
        EXPECT_EQ(block.variable(), test.expected);
        EXPECT_EQ(block.numbers<StaticLayout>().width, 90);
    }
}

TEST_F(OemStatics, TextsAreTranslatedButLinesAreNot) {
    StaticBlock({.id = 1}, kOem).call(FunctionCode::SetStaticDef);
    StaticBlock({.id = 2, .row = 1}, "\xC4", {}, StaticType::Line).call(FunctionCode::SetStaticDef);

    EXPECT_EQ(FindStatic(CurrentPanel(), 1, {}).text(), kAnsi);
    EXPECT_EQ(FindStatic(CurrentPanel(), 2, {}).text(), "\xC4");
    EXPECT_EQ(WalkedTexts(), kOem + "|\xC4|");
}

}  // namespace
}  // namespace runtime
