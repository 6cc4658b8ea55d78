// The preview's page file: the blocks of the pages as they came, kept in a file of the current directory.
#include "printer/preview/page_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "common/bytes.h"

namespace printer {
namespace {

/// A caller's block: its return word, a length header, then areas of the given lengths, each filled
/// with its own number.
std::vector<std::uint8_t> BlockWithAreas(const std::vector<std::uint16_t>& lengths) {
    // The header's first word is its own length in bytes, itself included: areas of 40, 106 and 6
    // give 2 * (3 + 1) = 8. The areas then start at byte 2 + 8 = 10, and the whole block has 10 +
    // 152 = 162 bytes.
    std::vector<std::uint16_t> header{static_cast<std::uint16_t>(2 * (lengths.size() + 1))};
    header.insert(header.end(), lengths.begin(), lengths.end());
    std::vector<std::uint8_t> block(2 + 2 * header.size());
    common::Store(common::Bytes(block), 0, std::int16_t{7});
    for (std::size_t word = 0; word < header.size(); ++word)
        common::Store(common::Bytes(block), 2 + 2 * word, header[word]);
    for (std::size_t area = 0; area < lengths.size(); ++area)
        block.insert(block.end(), lengths[area], static_cast<std::uint8_t>(area + 1));
    return block;
}

// All words of a block's length header, its own length first, so that a test compares the whole
// header with one list.
std::vector<std::uint16_t> HeaderOf(std::vector<std::uint8_t>& stored) {
    const common::Bytes header = runtime::ParameterBlock(stored.data()).lengthHeader();
    std::vector<std::uint16_t> words(header.size() / 2);
    for (std::size_t word = 0; word < words.size(); ++word)
        words[word] = common::Load<std::uint16_t>(common::Slice(header, 2 * word, 2));
    return words;
}

struct PageFileTest : testing::Test {
    std::optional<PageFile> file = PageFile::Create();
};

TEST_F(PageFileTest, AStoredBlockHasTheFirstSevenAreasThatTheCallerGave) {
    ASSERT_TRUE(file);
    // Nine areas, of which the last two, of 5 and 9 bytes, must be left out; the other block's
    // three leave four of the seven places unfilled.
    std::vector<std::uint8_t> long_ = BlockWithAreas({40, 106, 6, 2, 12, 3, 4, 5, 9});
    std::vector<std::uint8_t> short_ = BlockWithAreas({40, 106, 6});
    ASSERT_TRUE(file->append(runtime::ParameterBlock(long_.data()), true));
    ASSERT_TRUE(file->append(runtime::ParameterBlock(short_.data()), true));
    ASSERT_EQ(file->pageCount(), 2);

    StoredPage first = file->read(1);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(HeaderOf(first[0]), (std::vector<std::uint16_t>{16, 40, 106, 6, 2, 12, 3, 4}));
    const runtime::ParameterBlock kept(first[0].data());
    EXPECT_EQ(kept.as<runtime::ShortBlock>().returnCode, 7);
    // Areas count from 0, so this is the seventh: 4 bytes, each a 7. The return code above is 7 as
    // well, but comes from the block's first word.
    EXPECT_EQ(kept.area(6).size(), 4u);
    EXPECT_EQ(kept.area(6)[0], 7) << "the seventh area's own bytes";

    StoredPage second = file->read(2);
    ASSERT_EQ(second.size(), 1u);
    // The stored header has eight words however many areas came, hence 16 here where the caller's
    // own header said 8.
    EXPECT_EQ(HeaderOf(second[0]), (std::vector<std::uint16_t>{16, 40, 106, 6, 0, 0, 0, 0}))
        << "the areas that were not copied have no length";
    EXPECT_EQ(second[0].size(), 2 + 16 + 40 + 106 + 6u);
}

TEST_F(PageFileTest, APageTakesAsManyPanelsAsItHasAndTheFileGoesWithIt) {
    ASSERT_TRUE(file);
    // Copied now, because the reset below destroys the object that knows the name.
    const std::string name = file->name();
    std::vector<std::uint8_t> block = BlockWithAreas({40, 106, 6, 2});
    constexpr int kPanels = 150;
    // The flag ends a page, so only the last of the 150 panels sets it and all of them belong to
    // page 1.
    for (int panel = 1; panel <= kPanels; ++panel)
        ASSERT_TRUE(file->append(runtime::ParameterBlock(block.data()), panel == kPanels));
    ASSERT_TRUE(file->append(runtime::ParameterBlock(block.data()), true));
    EXPECT_EQ(file->pageCount(), 2);
    EXPECT_EQ(file->read(1).size(), static_cast<std::size_t>(kPanels));
    EXPECT_EQ(file->read(2).size(), 1u);
    EXPECT_TRUE(file->read(3).empty());

    file.reset();
    EXPECT_EQ(::GetFileAttributesA(name.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
}  // namespace printer
