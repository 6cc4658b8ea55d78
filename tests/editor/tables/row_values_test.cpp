// The forms in which property rows, their pickers and an ActiveX control's rows read and write values.
#include <gtest/gtest.h>

#include <string>

#include "editor/celledit/value_picker.h"
#include "editor/objects/cell_scale.h"
#include "editor/properties/control_rows.h"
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
    EXPECT_EQ(HexByteIn("x\"c4\""), 0xc4);
    EXPECT_EQ(HexByteIn("n"), 0);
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

TEST(ListItemPicker, KeepsTheItemsThatItCouldNotShowAndIgnoresAnEmptyLastLine) {
    const ListItemLines lines = ShowListItems("red  greenblue ", 5, 14);
    // Two lines of 5 and CR LF fit in 14 bytes.
    EXPECT_EQ(lines.text, "red  \r\ngreen\r\n");
    EXPECT_EQ(lines.shownBytes, 10u);
    EXPECT_EQ(ListItemsFromLines("red\r\ngreen\r\n      ", 5, "blue "), "red  greenblue ");
    EXPECT_EQ(ListItemsFromLines("pink\r\n\r\nred", 5, ""), "pink      red  ");
    EXPECT_EQ(ListItemsFromLines("a very long item", 5, ""), "a ver");
    EXPECT_EQ(ShowListItems("abc", 0, 100).text, "");
}

TEST(ImageSources, NameTheControlFileAndTheSecondItem) {
    EXPECT_EQ(ControlFileOf("MSCAL.Calendar - C:\\WINDOWS\\MSCAL.OCX"), "MSCAL.OCX");
    EXPECT_EQ(ControlFileOf("Grid - C:\\LIB\\GRID.dll"), "GRID.ocx");
    EXPECT_EQ(ControlNameOf("MSCAL.Calendar - C:\\WINDOWS\\MSCAL.OCX"), "MSCAL.Calendar");
    EXPECT_EQ(WithSecondItem("one,two,three", "CLIP.AVI"), "one,CLIP.AVI,three");
    EXPECT_EQ(WithSecondItem("one,two", "CLIP.AVI"), "one,CLIP.AVI");
    EXPECT_EQ(WithSecondItem("single", "CLIP.AVI"), ",CLIP.AVI");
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
