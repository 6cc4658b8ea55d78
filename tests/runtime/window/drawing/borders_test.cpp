#include "common/gdi_handles.h"
#include "tests/runtime/window/drawing/pixels.h"

namespace {

using namespace support;

/// What a border looks like from its left to its right, and equally from its top to its bottom.
struct BorderCase {
    std::string border;
    std::string_view section;
};

COLORREF ColorOf(char letter) {
    const std::map<char, COLORREF> colors{{'.', kBlue},
                                          {'+', kGreen},
                                          {'#', kBlack},
                                          {'W', kWhite},
                                          {'G', RGB(128, 128, 128)},
                                          {'L', ::GetSysColor(COLOR_BTNHIGHLIGHT)},
                                          {'S', ::GetSysColor(COLOR_BTNSHADOW)},
                                          {'F', ::GetSysColor(COLOR_BTNFACE)}};
    return colors.at(letter);
}

/// Each group is one cell of 4 x 4 pixels, so that its border begins 2 pixels before that and is 9 across.
void ExpectSections(const std::string& look, const std::vector<BorderCase>& cases) {
    constexpr int kCell = 4, kColumnsApart = 5, kRow = 2;
    std::string source = kColors + "panel P size=100x20 cell=4x4 color=11 " + look + "\n";
    for (int index = 0; const BorderCase& row : cases) {
        source +=
            "group 2," + std::to_string(++index * kColumnsApart) + " \"\" size=1x1 " + row.border + "\nend\n";
    }
    ShownPanel form(source + "end");
    const Picture picture = Displayed(form);
    for (int index = 0; const BorderCase& row : cases) {
        const int left = ++index * kColumnsApart * kCell - 2, top = kRow * kCell - 2;
        const std::string section = "." + std::string(row.section) + ".";
        for (int step = -1; const char letter : section) {
            EXPECT_EQ(picture.at(left + step, top + 4), ColorOf(letter)) << row.border << " across, " << step;
            EXPECT_EQ(picture.at(left + 4, top + step), ColorOf(letter)) << row.border << " down, " << step;
            ++step;
        }
    }
}

TEST(Borders, EachStyleHasItsEdgesAndItsFill) {
    ExpectSections("", {{"border=default", "#.......#"},
                        {"border=3d", "#G.....W#"},
                        {"border=thin-3d", ".#....W.."},
                        {"border=system-3d", "S#.....FL"},
                        {"border=line", "#.......#"},
                        {"border=thick-line", "##.....##"},
                        {"border=raised", "LL.....SS"},
                        {"border=thick-lowered", "SS.....LL"},
                        {"border=engraved", "S.L....SL"},
                        {"border=thick-engraved", "#SL...#SL"},
                        {"border=rimmed", "L.S....LS"},
                        {"border=thick-rimmed", "LS#...LS#"},
                        {"border=line color=12", "#+++++++#"},
                        {"border=raised color=12", "LL+++++SS"},
                        {"border=none color=12", "..++++..."}});
    ExpectSections("3d", {{"border=default", "S.L....SL"}});
}

TEST(Borders, LieAroundFieldsAndLinesRunThroughTheMiddleOfTheirCells) {
    ShownPanel form(kColors + R"(
panel P size=40x12 color=11
  entry 2,5 length=10 width=10 border=3d protection=protected
  entry 4,5 length=10 width=10 border=default protection=protected
  line 7,2 shape=horizontal width=3
  line 7,10 shape=vertical height=2
  line 7,20 shape=top-left
  line 7,30 shape=bottom-right
end)");
    const Picture picture = Displayed(form);
    EXPECT_EQ(Bounds(picture, kBlack, {0, 0, 200, 60}), "38,30 to 123,51");
    EXPECT_EQ(Bounds(picture, kBlack, {0, 60, 200, 100}), "40,64 to 120,88");
    EXPECT_EQ(Bounds(picture, kRed, {0, 100, 70, 160}), "16,120 to 40,121");
    EXPECT_EQ(Bounds(picture, kRed, {70, 100, 150, 160}), "84,112 to 85,144");
    EXPECT_EQ(Bounds(picture, kRed, {150, 100, 200, 160}), "164,120 to 168,128");
    EXPECT_EQ(Bounds(picture, kRed, {200, 100, 300, 160}), "240,112 to 245,121");
}

// The pictures are for the eye: see WORK_FOLDER in tools/on-desktop.
TEST(Borders, APanelOfAllStylesIsPaintedAgainJustAsItWasDisplayed) {
    const char* const styles[] = {
        "default", "3d",           "thin-3d", "system-3d",     "line",     "thick-line",
        "raised",  "thick-raised", "lowered", "thick-lowered", "engraved", "thick-engraved",
        "rimmed",  "thick-rimmed"};
    std::string items = R"(
  text  17,2 "Fields" aligned
  entry 17,10 length=10 border=default protection=protected
  entry 17,24 length=10 border=3d protection=protected
  entry 17,38 length=10 border=thin-3d protection=protected
  entry 17,52 length=10 justify=right border=default color=12 protection=protected
  line  19,2 shape=horizontal width=70 3d
  text  20,2 "Font 1, bold" font=1 width=20
  text  20,24 "Fixed pitch" font=-1 width=20
  text  20,46 "A text that is wrapped at its blanks" multi-line size=16x2 justify=centre color=11
end)";
    for (int index = 0; const std::string style : styles) {
        items = "group " + std::to_string(2 + index / 4 * 4) + "," + std::to_string(2 + index % 4 * 18) +
                " \"" + style + "\" size=15x1.5 border=" + style + "\nend\n" + items;
        ++index;
    }
    for (const std::string look : {"", "3d"}) {
        ShownPanel form(kColors + "font 1 \"Times New Roman\" cell=8x16 bold\n" +
                        "panel P size=75x24 message=Ready message-length=-1 " + look + "\n" + items);
        form.setValues("default   3d        thin-3d   right");
        const Picture displayed = Displayed(form);
        displayed.save("borders" + look + ".bmp");
        ::PatBlt(common::BorrowDC(form.frame()).get(), 0, 0, 1000, 1000, BLACKNESS);
        ::RedrawWindow(form.frame(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(Picture::ofClient(form.frame()) == displayed) << look;
    }
}

}  // namespace
