// The designed menu as the menu editor's lines show it, and the menu made again of the lines.
#include "editor/menus/menu_lines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "common/padded_text.h"

namespace editor {
namespace {

// A menu line as a test writes it. The id has to be given, while a key of 0 stands for a line
// whose key column stays blank.
struct LineText {
    const char* text;
    int id;
    int key = 0;
    char mark = ' ';
};

// Blanks go over the whole block first, so each line past the given ones reads as empty text, not
// as zero bytes. The index is not checked, so a test may give no more lines than the block has.
std::unique_ptr<MenuEditorValues> LinesOf(const std::vector<LineText>& lines) {
    auto values = std::make_unique<MenuEditorValues>();
    std::ranges::fill(common::AsChars(common::BytesOf(*values)), ' ');
    for (std::size_t index = 0; index < lines.size(); ++index) {
        MenuLine& line = values->lines[index];
        common::CopyPadded(line.text, lines[index].text);
        PutDigits(line.id, lines[index].id);
        if (lines[index].key != 0) PutDigits(line.key, lines[index].key);
        line.mark = lines[index].mark;
    }
    return values;
}

/// An item as the runtime reads it: its id, its parent, its kind and its text.
struct Item {
    std::int16_t id;
    std::int16_t parent;
    runtime::MenuItemKind kind;
    std::string text;
    friend bool operator==(const Item&, const Item&) = default;
};

// Items stand one after another, itemLength() bytes apart, each with its numbers, then its
// letters, then textWidth() characters of text. The text is trimmed, so the padding to the common
// width plays no part in comparisons.
std::vector<Item> ItemsOf(const MenuBlock& block) {
    std::vector<Item> items;
    for (std::size_t index = 0; index < static_cast<std::size_t>(block.numbers.itemCount); ++index) {
        const common::ConstBytes item = common::ConstBytes(block.items).subspan(index * block.itemLength());
        const auto numbers = common::Load<runtime::MenuItemNumbers>(item);
        const auto letters = common::Load<runtime::MenuItemLetters>(item, MenuBlock::kItemNumbers);
        const std::string_view text = common::AsText(
            item.subspan(MenuBlock::kItemNumbers + MenuBlock::kItemLetters, block.textWidth()));
        items.push_back({numbers.id, numbers.parentId, letters.kind, std::string(common::Trimmed(text))});
    }
    return items;
}

std::string TextOf(const MenuLine& line) {
    return std::string(common::Trimmed(std::string_view(line.text.data(), line.text.size())));
}

using Kind = runtime::MenuItemKind;

// Goes both ways: RebuildMenu turns lines into items, then FillLines turns those items into lines
// again. What makes a top-level line a submenu is a line below it at a deeper level: "--" becomes
// one because "=E~xit" follows it, while "~Help", with nothing under it, stays plain.
TEST(MenuLines, AreMadeIntoItemsUnderTheLastItemOfTheLevelAboveAndBackIntoTheSameLines) {
    const auto lines = LinesOf({{"~File", 1},
                                {"==~Deep", 2},
                                {"-", 3},
                                {"--", 4},
                                {"=E~xit", 5, 0, kCancelMark},
                                {"~Help", 6, 315}});
    auto block = std::make_unique<MenuBlock>();
    RebuildMenu(*block, *lines);
    // Two levels below a top-level line hangs one below it; a lone "-" is a separator, "--" an item.
    const std::vector<Item> expected{{1, 0, Kind::Submenu, "~File"}, {2, 1, Kind::Plain, "~Deep"},
                                     {3, 0, Kind::Separator, ""},    {4, 0, Kind::Submenu, "--"},
                                     {5, 4, Kind::Cancel, "E~xit"},  {6, 0, Kind::Plain, "~Help"}};
    EXPECT_EQ(ItemsOf(*block), expected);
    // "~File", "~Deep", "E~xit" and "~Help" have five characters each, which gives 6.
    EXPECT_EQ(block->textWidth(), 6u) << "the longest text, rounded up to an even width";

    const auto shown = LinesOf({});
    FillLines(*block, *shown);
    // "==~Deep" comes back with a single "=", since its item hangs directly under item 1. The
    // empty text at the end checks that the line after the last item stays blank.
    const char* const kShown[]{"~File", "=~Deep", "-", "--", "=E~xit", "~Help", ""};
    for (std::size_t index = 0; index < std::size(kShown); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(TextOf(shown->lines[index]), kShown[index]);
    }
    EXPECT_EQ(DigitsOf(shown->lines[5].key), 315);
    EXPECT_EQ(shown->lines[4].mark, kCancelMark);
}

TEST(MenuLines, AnInsertedLineLosesNoneAndADeletedOneLeavesABlankAtTheEnd) {
    auto lines = LinesOf({{"~File", 1}, {"=~Open", 21}});
    InsertLine(*lines, 1);
    EXPECT_EQ(TextOf(lines->lines[1]), "");
    EXPECT_EQ(TextOf(lines->lines[2]), "=~Open");
    DeleteLine(*lines, 0);
    EXPECT_EQ(TextOf(lines->lines[0]), "");
    EXPECT_EQ(TextOf(lines->lines[1]), "=~Open");
    EXPECT_EQ(TextOf(lines->lines.back()), "");

    // With every line taken, none is inserted.
    for (MenuLine& line : lines->lines) common::CopyPadded(line.text, "=~Item");
    // The last line gets a text of its own, because a shift by one would put "=~Item" there and so
    // show up.
    common::CopyPadded(lines->lines.back().text, "~Last");
    InsertLine(*lines, 0);
    EXPECT_EQ(TextOf(lines->lines.back()), "~Last");
}

}  // namespace
}  // namespace editor
