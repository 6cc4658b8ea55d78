#include "runtime/core/seams/display/fonts.h"

#include <gtest/gtest.h>

#include "runtime/core/records/current.h"
#include "runtime/core/store/fonts.h"
#include "runtime/window/drawing/surface.h"
#include "runtime/window/drawing/text_measure.h"
#include "runtime/window/fonts/current_font.h"
#include "tests/runtime/window/support/linked_window.h"

namespace runtime::display {
namespace {

TEXTMETRICA MetricsOf(FontId id) {
    SelectItemFont(id);
    const ReferenceDC context;
    const FontSelection font(context);
    return TextMetricsOf(context);
}

class Fitting : public testing::TestWithParam<const char*> {};

TEST_P(Fitting, FontsFillTheirCellsWithoutOverflowing) {
    const support::LinkedWindow form(R"(
font 1 "Arial" cell=8x16
font 2 "Times New Roman" cell=12x30 bold italic
font 3 "" cell=7x14 fixed
font 4 "System" cell=5x10
panel P size=9x2
end)",
                                     GetParam());
    const struct {
        FontId id;
        SIZE cell;
    } cases[] = {{0, {8, 16}}, {-1, {8, 16}}, {1, {8, 16}}, {2, {12, 30}}, {3, {7, 14}}, {4, {5, 10}}};
    for (const auto& [id, cell] : cases) {
        const TEXTMETRICA metrics = MetricsOf(id);
        EXPECT_LE(metrics.tmHeight, cell.cy) << id;
        EXPECT_LE(metrics.tmAveCharWidth, cell.cx) << id;
        EXPECT_GE(metrics.tmHeight, cell.cy * 2 / 3) << id;
    }
    EXPECT_TRUE(MetricsOf(2).tmItalic && MetricsOf(2).tmWeight == FW_BOLD);
    EXPECT_FALSE(MetricsOf(3).tmPitchAndFamily & TMPF_FIXED_PITCH);
}

INSTANTIATE_TEST_SUITE_P(NewAndClassic, Fitting, testing::Values("", "PLDFON=1"));

TEST(Fonts, AreMadeAgainAfterAllHaveBeenDeleted) {
    const support::LinkedWindow form("font 1 \"Arial\" cell=8x16\npanel P size=9x2\nend");
    const int handles = common::LiveHandleCount();
    for (int round = 0; round < 2; ++round) {
        for (const FontId id : {1, -4}) {
            SelectItemFont(id);
            EXPECT_EQ(::GetObjectType(CurrentFontHandle()), DWORD{OBJ_FONT}) << id;
        }
        EXPECT_EQ(StockFont(-8).handle, CurrentFontHandle());
        DeleteAllFontObjects();
        EXPECT_LE(common::LiveHandleCount(), handles);
    }
}

TEST(Cells, RoundDownWhenWholeAndTowardsZeroInTenths) {
    const support::LinkedWindow form("panel P size=9x2 cell=7x15\nend");
    EXPECT_EQ(TenthColumnsToPixels(-15), -10);
    CurrentWindow().state().pixelsPer8Columns = 60;
    EXPECT_EQ(ColumnsToPixels(-1), -8);
    EXPECT_EQ(ColumnsToPixels(1), 7);
    EXPECT_EQ(RowsToPixels(3), 45);
}

TEST(Fonts, ACaptionIsMeasuredAsItIsDrawnWithoutItsMnemonicMark) {
    const support::LinkedWindow form("font 1 \"Arial\" cell=8x16\npanel P size=9x2\nend");
    const std::string wide(600, 'W');
    const struct {
        std::string_view caption;
        std::string_view drawn;
    } cases[] = {{"~Save", "Save"},
                 {"Sa~ve", "Save"},
                 {"Fish & Chips", "Fish & Chips"},
                 {"Save", "Save"},
                 // No caption holds more than 500 characters.
                 {wide, std::string_view(wide).substr(0, 500)}};
    for (const FontId font : {0, 1, -1}) {
        for (const auto& [caption, drawn] : cases) {
            EXPECT_EQ(MeasureTextTenths(caption, font), TextWidthInTenths(drawn, font)) << caption << font;
        }
    }
    EXPECT_GT(MeasureTextTenths("~Save", 1), MeasureTextTenths("~Sa", 1));
    EXPECT_EQ(MeasureTextTenths("", 1), 1) << "one more than no width";
}

}  // namespace
}  // namespace runtime::display
