// The forms in which property rows, their pickers and an ActiveX control's rows read and write values.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "editor/celledit/value_picker.h"
#include "editor/objects/cell_scale.h"
#include "editor/properties/control_rows.h"
#include "editor/properties/property_list.h"
#include "editor/properties/row_fitting.h"
#include "editor/properties/row_store.h"
#include "editor/propertypickers/image_sources.h"
#include "editor/propertypickers/key_numbers.h"
#include "editor/propertypickers/list_item_lines.h"

namespace editor {
namespace {

TEST(PropertyRowValues, ReadNumbersAndLiteralsAsTheListShowsThem) {
    EXPECT_EQ(NumberIn("316"), 316);
    EXPECT_EQ(NumberIn("-12"), -12);
    EXPECT_EQ(NumberIn("a1b2"), 12);
    EXPECT_EQ(NumberIn("letters"), 0);
    EXPECT_EQ(HexByteIn("x\"05\""), 5);
    EXPECT_EQ(HexByteIn("X\"05\""), 5);
    EXPECT_EQ(HexByteIn("x\"c4\""), 0xc4);
    EXPECT_EQ(HexByteIn("n"), 0);
    // A number beyond a word is none, not the word it would wrap to.
    EXPECT_EQ(WordIn("32767"), 32767);
    EXPECT_EQ(WordIn("-32768"), -32768);
    EXPECT_EQ(WordIn("40000"), std::nullopt);
    EXPECT_EQ(WordIn("99999999999"), std::nullopt);
    EXPECT_EQ(NumberIn("40000"), 0);
}

TEST(PropertyRowValues, RefuseANumberBeyondItsWordOrByte) {
    runtime::FieldLayout layout{};
    runtime::FieldAttributes attributes{};
    const ObjectParts parts{common::BytesOf(layout), common::BytesOf(attributes),
                            [](std::size_t) { return std::string_view(); },
                            [](std::size_t, std::string_view) { return true; }};
    const PropertyDescriptor width{.label = "Width",
                                   .place = offsetof(runtime::FieldLayout, width),
                                   .width = kNumberRow,
                                   .presentation = Presentation::Letters};
    layout.width = 12;
    EXPECT_FALSE(StoreRowValue(width, {.text = "40000"}, parts));
    EXPECT_EQ(layout.width, 12);
    EXPECT_TRUE(StoreRowValue(width, {.text = "-300"}, parts));
    EXPECT_EQ(layout.width, -300);
    const PropertyDescriptor colour{.label = "Color",
                                    .place = offsetof(runtime::FieldAttributes, color),
                                    .width = 1,
                                    .presentation = Presentation::Color};
    attributes.color = 3;
    EXPECT_FALSE(StoreRowValue(colour, {.text = "300"}, parts));
    EXPECT_EQ(attributes.color, 3);
    EXPECT_TRUE(StoreRowValue(colour, {.text = "255"}, parts));
    EXPECT_EQ(attributes.color, 255);
}

TEST(PropertyRowValues, SizeCellsAsTheRuntimeDoesFromTheDivisions) {
    runtime::PanelGeometry geometry{};
    runtime::PanelProperties properties{};
    geometry.cellWidth = 5;
    geometry.cellHeight = 7;
    // Pixels keep what is given.
    EXPECT_EQ(CellSizeOf(geometry, properties).width, 5);
    properties.cellUnits = runtime::CellUnits::LargeFont;
    properties.cellWidthDivision = 1;
    properties.cellHeightDivision = 2;
    EXPECT_EQ(CellSizeOf(geometry, properties).width, 4);
    EXPECT_EQ(CellSizeOf(geometry, properties).height, 4);
    // 1/16 of a cell would be none: the cell is 8 wide, or 16 high, and nothing divides by zero.
    properties.cellWidthDivision = 4;
    properties.cellHeightDivision = 8;
    EXPECT_EQ(CellSizeOf(geometry, properties).width, 8);
    EXPECT_EQ(CellSizeOf(geometry, properties).height, 16);
}

TEST(ControlRows, FindAnItemByItsWholeName) {
    const std::string items = "--------cal.ocx     /ClickEx/Caption=Hi/Click/Tag=";
    const std::optional<ItemPlace> click = FindPropertyItem(items, "/Click");
    ASSERT_TRUE(click.has_value());
    EXPECT_EQ(items.substr(click->offset, click->length), "/Click");
    const std::optional<ItemPlace> caption = FindPropertyItem(items, "/Caption=");
    ASSERT_TRUE(caption.has_value());
    EXPECT_EQ(items.substr(caption->offset, caption->length), "/Caption=Hi");
    EXPECT_FALSE(FindPropertyItem(items, "/Cli").has_value());
    EXPECT_FALSE(FindPropertyItem("/ClickEx", "/Click").has_value());
}

TEST(ControlRows, StopWhereTheListIsFullButKeepARowForTheSaveFile) {
    std::array<PropertyListArea::RowValues, 3> rows{};
    std::array<std::int16_t, 3> codes{};
    ControlRowWriter writer(rows, codes);
    EXPECT_TRUE(writer.add("Caption", kPlainControlRow, "Hi"));
    EXPECT_TRUE(writer.add("Click", kEventControlRow, "Selected"));
    EXPECT_FALSE(writer.add("Style", 7, "1")) << "the last row is the save file's";
    writer.addSaveFile("C:\\A\\VERY\\LONG\\PATH\\TO\\THE\\SAVED.DAT");
    EXPECT_EQ(writer.added(), 3u);
    EXPECT_EQ(std::string_view(rows[2].label.data(), 8), "sav_file");
    EXPECT_EQ(codes[2], kSaveFileRow);
    EXPECT_EQ(std::string_view(rows[2].value.data(), rows[2].value.size()),
              "C:\\A\\VERY\\LONG\\PATH\\TO\\THE\\SAV")
        << "the cell shows its 30 characters";
    EXPECT_EQ(codes[1], kEventControlRow);
    // No room at all: nothing is written.
    ControlRowWriter none(std::span<PropertyListArea::RowValues>(), codes);
    none.addSaveFile("x");
    EXPECT_EQ(none.added(), 0u);
}

TEST(ControlRows, WriteBackslashesTwiceAndReadThemOnce) {
    EXPECT_EQ(DoubledBackslashes("C:\\DIR\\A.DAT"), "C:\\\\DIR\\\\A.DAT");
    EXPECT_EQ(UndoubledBackslashes(DoubledBackslashes("C:\\DIR\\A.DAT")), "C:\\DIR\\A.DAT");
    // Read again and written again, the name stays as it was.
    const std::string twice = DoubledBackslashes(UndoubledBackslashes(DoubledBackslashes("\\\\server\\x")));
    EXPECT_EQ(twice, DoubledBackslashes("\\\\server\\x"));
}

TEST(ControlRows, GiveFontsAndSystemColoursInTheFormsOfAControl) {
    FontDialogRecord font;
    std::ranges::copy(std::string_view("Arial"), font.face.begin());
    font.metrics.pointSize = 120;
    font.style.weight = runtime::Weight::Bold;
    font.style.italic = 1;
    EXPECT_EQ(ActiveXFontText(font), "name=Arial;size=120000;weight=900;italic=1");
    font.metrics.pointSize = 105;
    font.style = {};
    EXPECT_EQ(ActiveXFontText(font), "name=Arial;size=105000;weight=500");
    font.style.underline = 1;
    font.style.strikeout = 1;
    EXPECT_EQ(ActiveXFontText(font), "name=Arial;size=105000;weight=500;underline=1;strikethrough=1");
    // "Button": a 32-bit number with its top bit set and 15 in its low byte.
    EXPECT_EQ(SystemColorValue(15), "-2147483633");
    EXPECT_EQ(ItemValue("n = no"), "n");
    EXPECT_EQ(ItemValue("Selected"), "Selected");
}

TEST(ListItems, AreResizedWholeAndAListWithoutAnItemLengthHoldsItemsOfTen) {
    EXPECT_EQ(ResizedItems("red  greenblue ", 5, 3), "redgreblu");
    EXPECT_EQ(ResizedItems("redgreblu", 3, 5), "red  gre  blu  ");
    // A last part shorter than an item is an item too.
    EXPECT_EQ(ResizedItems("red  gr", 5, 3), "redgr ");
    // Read as the items picker shows it: a list stored without an item length keeps its items.
    runtime::FieldLayout layout{};
    layout.itemLength = 0;
    EXPECT_EQ(ListItemLength(layout), 10u);
    EXPECT_EQ(ResizedItems("red       green     ", ListItemLength(layout), 5), "red  green");
    EXPECT_EQ(ShowListItems("red       green     ", ListItemLength(layout), 100).text,
              "red       \r\ngreen     \r\n");
    layout.itemLength = 4;
    EXPECT_EQ(ListItemLength(layout), 4u);
}

TEST(ListItemPicker, KeepsTheItemsThatItCouldNotShowAndIgnoresAnEmptyLastLine) {
    const ListItemLines lines = ShowListItems("red  greenblue ", 5, 14);
    // Two lines of 5 and CR LF fit in 14 bytes.
    EXPECT_EQ(lines.text, "red  \r\ngreen\r\n");
    EXPECT_EQ(lines.shownBytes, 10u);
    EXPECT_EQ(ListItemsFromLines("red\r\ngreen\r\n      ", 5, "blue "), "red  greenblue ");
    EXPECT_EQ(ListItemsFromLines("pink\r\n\r\nred", 5, ""), "pink      red  ");
    EXPECT_EQ(ShowListItems("abc", 0, 100).text, "");
}

TEST(ListItemPicker, RefusesALineLongerThanAnItemAndKeepsTheWordOfAListThatTheSystemFills) {
    // A line that does not fit an item is refused, not cut; blanks after it do not count.
    EXPECT_EQ(ListItemsFromLines("a very long item", 5, ""), std::nullopt);
    EXPECT_EQ(ListItemsFromLines("red\r\nEleven", 5, ""), std::nullopt);
    EXPECT_EQ(ListItemsFromLines("red  \r\nfive    ", 5, ""), "red  five ");
    // A list of fonts, files, directories or controls shows its word as one line, however long its items.
    for (const std::string_view word : {"FONTLIST", "FILELIST", "DIRLIST", "OCXLIST"}) {
        SCOPED_TRACE(word);
        const ListItemLines lines = ShowListItems(std::string(word) + "  ", 5, 100);
        EXPECT_EQ(lines.text, word);
        EXPECT_EQ(lines.shownBytes, word.size() + 2);
        EXPECT_EQ(ListItemsFromLines(lines.text, 5, ""), word);
        // The system fills the list: a line added under the word is refused, a blank one is no item.
        EXPECT_EQ(ListItemsFromLines(std::string(word) + "\r\nArial", 5, ""), std::nullopt);
        EXPECT_EQ(ListItemsFromLines(std::string(word) + "\r\n  \r\n", 5, ""), word);
    }
    // Typed in place of the items, the word makes the list one that the system fills.
    EXPECT_EQ(ListItemsFromLines("FONTLIST", 5, "blue "), "FONTLIST");
}

TEST(LongTexts, KeepWhatFollowsTheEditedBeginningWhereItWas) {
    // One letter of the first five deleted: the rest follows at once.
    EXPECT_EQ(JoinedLongText("bcde      ", "abcdefghij", 5), "bcdefghij");
    // A blank that ended the beginning stays between the two.
    EXPECT_EQ(JoinedLongText("bc d  ", "abc d fghij", 6), "bc d fghij");
    EXPECT_EQ(JoinedLongText("  ", "  xyz", 2), "  xyz");
    // A text no longer than the beginning is the edited text.
    EXPECT_EQ(JoinedLongText("new   ", "old", 6), "new");
}

TEST(ImageSources, NameTheControlFileAndTheSecondItem) {
    EXPECT_EQ(ControlFileOf("MSCAL.Calendar - C:\\WINDOWS\\MSCAL.OCX"), "MSCAL.OCX");
    EXPECT_EQ(ControlFileOf("Grid - C:\\LIB\\GRID.dll"), "GRID.ocx");
    EXPECT_EQ(ControlNameOf("MSCAL.Calendar - C:\\WINDOWS\\MSCAL.OCX"), "MSCAL.Calendar");
    EXPECT_EQ(WithSecondItem("one,two,three", "CLIP.AVI"), "one,CLIP.AVI,three");
    EXPECT_EQ(WithSecondItem("one,two", "CLIP.AVI"), "one,CLIP.AVI");
    EXPECT_EQ(WithSecondItem("single", "CLIP.AVI"), "single,CLIP.AVI") << "a lone first name stays first";
    EXPECT_EQ(WithSecondItem("", "CLIP.AVI"), ",CLIP.AVI");
    EXPECT_EQ(ImageExtensionOf(runtime::DataType::VideoPlay), "avi");
    EXPECT_EQ(ImageExtensionOf(runtime::DataType::AudioHold), "wav");
    EXPECT_EQ(ImageExtensionOf(runtime::DataType::Bitmap), "bmp");
}

TEST(KeyNumbers, ShowEachCodeOfTheList) {
    EXPECT_EQ(KeyNumbers(std::string("\x0d\x00\x1b\x00", 4)), "13 27 ");
    EXPECT_EQ(KeyNumbers(std::string(40, '\x01')).size(), 28u) << "as far as the row's 28 columns go";
}

}  // namespace
}  // namespace editor
