// What the property list and the option list offer for each kind of object, read from the editor's tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/padded_text.h"
#include "editor/objecttext/text_items.h"
#include "editor/properties/object_blocks.h"
#include "editor/properties/property_tables.h"
#include "editor/properties/value_lists.h"
#include "editor/tools/option_tables.h"
#include "runtime/core/base/options.h"

namespace editor {
namespace {

using runtime::ControlType;
using runtime::DataType;

const PropertyDescriptor& RowLabelled(std::span<const PropertyDescriptor> table, std::string_view label) {
    for (const PropertyDescriptor& row : table) {
        if (row.label == label) return row;
    }
    ADD_FAILURE() << "no row " << label;
    return table.front();
}

class PropertyTables : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { runtime::SetRuntimePrefix(GetParam()); }
    void TearDown() override { runtime::SetRuntimePrefix("PLD"); }
    bool designsForms() const { return std::string_view(GetParam()).starts_with('V'); }
};

TEST_P(PropertyTables, HaveTheRowsOfEachKindOfObject) {
    const struct {
        std::int16_t object;
        std::size_t rows;
        std::size_t formRows;
        const char* heading;
        const char* formHeading;
        /// Of the object's definition.
        std::size_t numbers;
        std::size_t letters;
    } kCases[] = {
        {5, 48, 29, "Field", "Field", 44, 74},   {0, 51, 18, "Panel", "Form", 40, 76},
        {-1, 12, 12, "Static", "Static", 12, 4}, {-2, 14, 12, "Group", "Group", 14, 48},
        {-3, 22, 15, "Repeat", "Repeat", 44, 4},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.heading);
        const std::span<const PropertyDescriptor> table = PropertiesOf(expected.object);
        ASSERT_EQ(table.size(), designsForms() ? expected.formRows : expected.rows);
        EXPECT_STREQ(table.front().label, designsForms() ? expected.formHeading : expected.heading);
        EXPECT_TRUE(table.front().isHeading());
        for (const PropertyDescriptor& row : table) {
            SCOPED_TRACE(row.label);
            // Each place lies within its part of the object's definition.
            if (row.isNumber()) {
                EXPECT_LE(static_cast<std::size_t>(row.place) + sizeof(std::int16_t), expected.numbers);
            } else if (!row.isHeading() && !row.isText()) {
                EXPECT_LE(static_cast<std::size_t>(row.place + row.width), expected.letters);
            }
            // A row whose list depends on the control type has one.
            if (row.flags.has(PropertyFlag::ByControlType)) {
                EXPECT_NE(row.values, nullptr);
            }
        }
    }
    EXPECT_EQ(PropertiesOf(-4).size(), 0u);
}

TEST_P(PropertyTables, ProtectTheRowsThatOnlyTheRuntimeSets) {
    const std::span<const PropertyDescriptor> field = PropertiesOf(1);
    EXPECT_TRUE(RowLabelled(field, "Id").flags.has(PropertyFlag::ReadOnly));
    EXPECT_TRUE(RowLabelled(field, "Maximum length").flags.has(PropertyFlag::ReadOnly));
    EXPECT_TRUE(RowLabelled(field, "Program length").flags.has(PropertyFlag::ProgramSide));
    EXPECT_EQ(RowLabelled(field, "Decimals").flags.has(PropertyFlag::ReadOnly), designsForms());
    EXPECT_FALSE(RowLabelled(field, "Name").flags.has(PropertyFlag::ReadOnly));
}

INSTANTIATE_TEST_SUITE_P(UnderBothPrefixes, PropertyTables, ::testing::Values("PLD", "VMT"));

TEST(ValueLists, OfferTheSectionOfTheFieldsControlTypeAndImageType) {
    const struct {
        ValueList list;
        char control;
        char type;
        std::vector<std::string_view> items;
    } kCases[] = {
        // The drawn entry field is named by an empty selector, and shares its section with "e".
        {values::kFieldType, '\0', '\0', {"x\"00\" = any data", "n = numeric", "d = date"}},
        {values::kFieldType, 'e', 'n', {"x\"00\" = any data", "n = numeric", "d = date"}},
        {values::kFieldType,
         'o',
         '\0',
         {"x\"00\" = dropdown list", "x\"01\" = dropdown no entry", "x\"02\" = dropdown fixed"}},
        {values::kFieldType, 'v', '\0', {"x\"00\" = not used"}},
        // An image type that none of the type selectors names leads past their section.
        {values::kUsage, 'i', 5, {"Default = normal tab/enter", "t = control gets tab/enter"}},
        {values::kUsage, 'i', 0, {"Default = non-windowed", "w = windowed"}},
        {values::kFieldBorder,
         'i',
         3,
         {"No = no border", "d = dynamic", "r = rounded border", "s = square border", "p = rounded within",
          "q = square within"}},
        {values::kFieldBorder, 'i', 0, {"No = not used"}},
        {values::kFieldBorder, 'r', 0, {"No = not used"}},
        {values::kFieldBorder, 'o', 0, {"l = default border", "3 = old 3d border", "t = thin 3d border"}},
        {values::kSpecialFormat,
         'i',
         1,
         {"No = clip image to field", "i = size field to image", "f = size image to field"}},
        {values::kSpecialFormat, 'i', 'v', {"No = not used"}},
        // A list without sections is offered whole.
        {values::kYesOrNo, 'p', 0, {"Yes", "n = no"}},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(std::string("control ") + (expected.control ? expected.control : '0') + " type " +
                     std::to_string(expected.type));
        EXPECT_EQ(SectionFor(expected.list, expected.control, expected.type), expected.items);
    }
}

TEST(ValueLists, OfferTheCellDivisionsAsTheShiftsThatTheyAre) {
    EXPECT_EQ(ItemsOf(values::kCellWidthDivision).back(), "x\"03\" = 1/8");
    EXPECT_EQ(ItemsOf(values::kCellHeightDivision).back(), "x\"04\" = 1/16");
}

TEST(OptionTables, PickTheCodeOfTheFirstLabelThatBeginsTheOptionText) {
    runtime::FieldAttributes image{};
    image.controlType = ControlType::Image;
    runtime::FieldAttributes entry{};
    runtime::FieldAttributes button{};
    button.controlType = ControlType::PushButton;
    button.dataType = DataType::Bitmap;
    const struct {
        OptionTable table;
        const char* text;
        std::uint32_t code;
    } kCases[] = {
        {FieldOptions(OptionTool::Protection, entry), "Greyed out          ", 'g'},
        // Nothing matches: the first entry's code.
        {FieldOptions(OptionTool::Protection, entry), "Anything", 0},
        // The two blanks of "Bitmap  " keep it from taking "Bitmap-exact".
        {FieldOptions(OptionTool::Type, image), "Bitmap-exact        ", 1},
        {FieldOptions(OptionTool::Type, image), "Bitmap              ", 0},
        {FieldOptions(OptionTool::Type, button), "Default pushbutton  ", 1},
        {StaticOptions(OptionTool::Type), "Vertical line       ", 0xb3},
        {GroupOptions(OptionTool::Border), "Rimmed and thick    ", 'E'},
        {RepeatGroupOptions(OptionTool::Type), "Column repeat       ", 2},
    };
    for (const auto& expected : kCases) {
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(PickOptionCode(expected.table, expected.text), expected.code);
    }
    // Fields and repeat groups have four borders, groups fifteen; an image of type 0 has none to choose.
    EXPECT_EQ(FieldOptions(OptionTool::Border, entry).size(), 4u);
    EXPECT_EQ(RepeatGroupOptions(OptionTool::Border).size(), 4u);
    EXPECT_EQ(GroupOptions(OptionTool::Border).size(), 15u);
    EXPECT_TRUE(FieldOptions(OptionTool::Border, image).empty());
    EXPECT_TRUE(StaticOptions(OptionTool::Border).empty());
}

TEST(OptionTables, CycleThroughTheToolsInTheirOrder) {
    EXPECT_EQ(NextOptionTool(OptionTool::Type, true), OptionTool::Border);
    EXPECT_EQ(NextOptionTool(OptionTool::Border, false), OptionTool::Type);
    EXPECT_EQ(NextOptionTool(OptionTool::Required, false), OptionTool::Usage);
    EXPECT_EQ(NextOptionTool(OptionTool::Usage, false), OptionTool::SpecialFormat);
}

TEST(ObjectTexts, TakeTheFormsThatTheirFieldsHold) {
    EXPECT_EQ(ListItemsValue("Red,Green,Blue", 5), "Red  GreenBlue ");
    EXPECT_EQ(ListItemsValue("DIRLIST", 5), "DIRLIST");
    // Items that would pass the room of a list are dropped.
    EXPECT_EQ(ListItemsValue(std::string(2000, ','), 6).value_or("").size(), kListRoom - kListRoom % 6);
    EXPECT_EQ(ImageNamesValue("a.bmp,b.bmp,c.bmp,d.bmp"), "a.bmp   b.bmp       c.bmp,d.bmp");
    EXPECT_EQ(ImageNamesValue("a.bmp,b.bmp,c.bmp,"), "a.bmp   b.bmp       c.bmp");
    EXPECT_EQ(ImageNamesValue("logo.bmp"), "logo.bmp");
    // And back again, as the object text line shows them.
    EXPECT_EQ(ListItemsText("Red  GreenBlue ", 5), "Red,Green,Blue");
    EXPECT_EQ(ListItemsText("FONTLIST", 5), "FONTLIST");
    // Every word of the runtime's list sources, however it ends.
    EXPECT_EQ(ListItemsValue("OCXLIST, ,", 5), "OCXLIST");
    // The system fills such a list: items after its word, or letters joined to it, cannot be kept.
    EXPECT_EQ(ListItemsValue("OCXLIST,more", 5), std::nullopt);
    EXPECT_EQ(ListItemsValue("FONTLIST Arial", 5), std::nullopt);
    EXPECT_EQ(ListItemsText("OCXLIST", 5), "OCXLIST");
    EXPECT_EQ(ListItemsText("FONTLIST  ", 5), "FONTLIST");
    EXPECT_EQ(ImageNamesText("a.bmp   b.bmp       c.bmp,d.bmp"), "a.bmp,b.bmp,c.bmp,d.bmp");
    // Each name keeps its slot on the way there and back, an empty one too.
    for (const std::string_view value :
         {"        clip.avi    x", "a.bmp               c.bmp", "        b.bmp       ", "a.bmp   "}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(common::Trimmed(ImageNamesValue(ImageNamesText(value))), common::Trimmed(value));
    }
    EXPECT_EQ(ImageNamesText("        clip.avi    x"), ",clip.avi,x");
    EXPECT_EQ(ListItemsText("     Green", 5), ",Green") << "an empty first item keeps its slot";
    EXPECT_EQ(FindMnemonic("~Save"), 'S');
    EXPECT_EQ(FindMnemonic("Save as~"), std::nullopt);
    EXPECT_EQ(FindMnemonic("~ a~b"), 'B');
}

TEST(ObjectBlocks, RefuseATextThatDoesNotFitAndKeepTheOthers) {
    ObjectBlock block(2, sizeof(runtime::GroupLayout), sizeof(runtime::GroupAttributes), 10);
    block.prepareToFetch();
    block.record().setPartLength(runtime::Part::Variable, 0);
    ASSERT_TRUE(block.setText(0, "ab"));
    ASSERT_TRUE(block.setText(1, "cdef"));
    // The rest, behind the texts that the header counts, has no length word of its own.
    ASSERT_TRUE(block.setText(2, "gh"));
    EXPECT_EQ(block.textsLength(), 8u);

    EXPECT_FALSE(block.setText(0, "abcde"));
    EXPECT_EQ(block.text(0), "ab");
    EXPECT_EQ(block.text(1), "cdef");
    EXPECT_EQ(block.text(2), "gh");
    EXPECT_EQ(block.textsLength(), 8u);

    ASSERT_TRUE(block.setText(1, "c"));
    EXPECT_EQ(block.text(2), "gh");
    EXPECT_EQ(block.textsLength(), 5u);
    EXPECT_FALSE(block.setText(3, "x"));
}

}  // namespace
}  // namespace editor
