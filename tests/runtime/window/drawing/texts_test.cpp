/*
 * Opens small panels from source text and compares the pixels, caret, cursor or status bar with
 * values worked out by hand. Cells are 8 by 16 pixels, so column c starts at x = 8c and row r at y
 * = 16r; the test of the design screen expects twice that. Still pictures come from Displayed.
 * Where a user acts, converse runs a callback during the wait, and checks of the screen poll with
 * WaitUntil because the window may react later than the input.
 */
#include "runtime/core/records/definition_block.h"
#include "runtime/core/records/field_record.h"
#include "runtime/core/records/resources.h"
#include "runtime/core/seams/display/painting_calls.h"
#include "runtime/window/base/system_windows.h"
#include "tests/runtime/window/drawing/pixels.h"
#include "tests/support/wait.h"
// It needs the types of windows.h.
#include <commctrl.h>

namespace runtime {
namespace {

using namespace support;

// Packs the number and the pair into one block and returns the library's answer, 0 when it takes
// the definition. The block is a temporary, but it lives until the call has returned.
int DefineColor(ShownPanel& form, std::int16_t number, const ColorPair& pair) {
    return form.library.call(FunctionCode::SetColorDef,
                             MakeDefinitionBlock(common::BytesOf(number), common::BytesOf(pair)).data());
}

// Rows 0 and 1 use pairs that must end up as the defaults, which the 3d look moves from the window
// colours to the button colours. Row 2 has a number without a definition, and row 3 has colour 10,
// which lets the panel's blue through.
TEST(Colors, DefaultsFollowTheLookAndStandInForWhatIsOutOfRange) {
    for (const auto& [look, text, back] :
         {std::tuple("", COLOR_WINDOWTEXT, COLOR_WINDOW), std::tuple("3d", COLOR_BTNTEXT, COLOR_BTNFACE)}) {
        ShownPanel form(kColors + "panel P size=30x6 color=11 " + look + R"(
  text 0,0 "HHH" width=10 color=20
  text 1,0 "HHH" width=10 color=21
  text 2,0 "HHH" width=10 color=99
  text 3,0 "HHH" width=10 color=10
end)");
        ASSERT_EQ(DefineColor(form, 20, {}), 0);
        ASSERT_EQ(DefineColor(form, 21, {{.systemColor = 13}, {.kind = ColorKind::Table, .tableIndex = 16}}),
                  0);
        const Picture picture = Displayed(form);
        for (const int top : {0, 16}) {
            // The fields are 10 cells wide, so x = 79 is their last pixel column, well past the
            // three letters: what shows there is background.
            EXPECT_EQ(picture.at(79, top + 8), ::GetSysColor(back)) << look << top;
            EXPECT_GT(picture.boundsOf(::GetSysColor(text), {0, top, 80, top + 16}).right, 0) << look << top;
        }
        EXPECT_EQ(picture.at(79, 40), ::GetSysColor(COLOR_WINDOW)) << "undefined";
        EXPECT_EQ(picture.at(79, 56), kBlue) << "transparent";
    }
}

TEST(Colors, BeyondFiftyLookLikeTheFirstUntilTheSessionEnds) {
    std::string colors, items;
    for (int index = 0; index < 60; ++index) {
        // Text and background are equal, so a field is one solid block whatever its letter, and
        // the red part tells which number was drawn.
        const std::string number = std::to_string(11 + index), rgb = number + ",0,200";
        colors += "color " + number + " \"C\" text=" + rgb + " back=" + rgb + "\n";
        items += "text 0," + std::to_string(index) + " \"x\" width=1 color=" + number + "\n";
    }
    ShownPanel form(colors + "panel P size=62x2\n" + items + "end");
    const Picture picture = Displayed(form);
    // The window's background has the first slot.
    EXPECT_EQ(picture.at(48 * 8, 8), RGB(59, 0, 200));
    // With the background in slot 1, indexes 0 to 48 take slots 2 to 50. Index 49, which is colour
    // 60, finds no slot left and shows the colour of the first.
    EXPECT_EQ(picture.at(49 * 8, 8), ::GetSysColor(COLOR_WINDOW));
}

TEST(Colors, BuiltInOnesAreAnsweredAsRgb) {
    ShownPanel form("panel P size=9x2\nend");
    // Reads the answer from the block that was sent, in the part where the blank pair was. A
    // refused number gives nullopt, which keeps 6 apart from 4, whose answer is black on black.
    const auto get = [&](std::int16_t number) -> std::optional<std::pair<COLORREF, COLORREF>> {
        const ColorPair blank{};
        common::ByteBuffer block = MakeDefinitionBlock(common::BytesOf(number), common::BytesOf(blank));
        if (form.library.call(FunctionCode::GetColorDef, block.data()) != 0) return std::nullopt;
        const auto [text, back] = common::Load<ColorPair>(Record(common::Bytes(block)).part(Part::Letters));
        EXPECT_EQ(back.kind, ColorKind::Rgb);
        return std::pair(RGB(text.red, text.green, text.blue), RGB(back.red, back.green, back.blue));
    };
    EXPECT_EQ(get(2), std::pair(::GetSysColor(COLOR_HIGHLIGHTTEXT), ::GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(get(4), std::pair(kBlack, kBlack));
    EXPECT_EQ(get(5), std::pair(kWhite, RGB(128, 128, 128)));
    EXPECT_EQ(get(6), std::nullopt);
}

TEST(Colors, ControlsShowTheirOwnAndTheFocusColor) {
    ShownPanel form(kColors + R"(
panel P size=40x8 keys=Enter color=12
  edit 1,1 length=10 color=11 focus-color=12
  edit 3,1 length=10 color=11 focus-color=12
  edit 5,1 length=10
end)");
    const auto shows = [&](int row, COLORREF color) {
        return WaitUntil([&] { return Picture::ofClient(form.frame()).at(70, row * 16 + 8) == color; });
    };
    form.converse([&] {
        // The first field starts with the focus, so it is green and its twin blue. The third names
        // no colour and shows the window colour, not the panel's green.
        EXPECT_TRUE(shows(1, kGreen) && shows(3, kBlue) && shows(5, ::GetSysColor(COLOR_WINDOW)));
        form.user.type("\t");
        EXPECT_TRUE(shows(1, kBlue) && shows(3, kGreen));
        form.user.type("\r");
    });
}

TEST(Texts, FillTheirCellsAndAreJustifiedWrappedAndClippedThere) {
    for (const char* options : {"", "PLDRGB=1"}) {
        ShownPanel form(kColors + R"(
panel P size=40x12 color=12
  text 0,5 "HH" width=20 color=11
  text 1,5 "  HH" width=20 color=11 justify=right
  text 2,5 "HH" width=20 color=11 justify=centre
  text 3,5 "HHHHHHHHHHHH" width=2.5 color=11
  text 5,5 "HHH HHH" size=5x2 color=11 multi-line
  text 8,5 "HH" width=20 color=11 aligned
  text 10,5 "HH" width=20 color=11 printer-escape
end)",
                        options);
        const Picture picture = Displayed(form);
        const auto inkOfRow = [&](int row) {
            return picture.boundsOf(kRed, {0, row * 16, 320, row * 16 + 16});
        };
        // Column 5 and 20 cells give x = 40 to 200: the background fills the cells, not just the
        // letters. Centred ink has its middle at 120, so left + right is 240, and 2.5 cells cut
        // row 3 off at x = 60.
        EXPECT_EQ(Bounds(picture, kBlue, {0, 0, 320, 48}), "40,0 to 200,48");
        EXPECT_NEAR(inkOfRow(0).left, 41, 1);
        EXPECT_NEAR(inkOfRow(1).right, 199, 1);
        EXPECT_NEAR(inkOfRow(2).left + inkOfRow(2).right, 240, 2);
        EXPECT_NEAR(inkOfRow(3).right, 58, 2);
        EXPECT_EQ(inkOfRow(6).left, inkOfRow(0).left) << "the second line";
        // The aligned text of row 8 reaches from y = 129 to 151 instead of 128 to 144. The area
        // also takes in row 10, at y = 160 to 176, where the printer escape must leave no blue.
        EXPECT_EQ(Bounds(picture, kBlue, {0, 120, 320, 192}), "40,129 to 200,151") << "and no escape below";
    }
}

TEST(Texts, TheCaretFollowsTypingAndTheMouse) {
    ShownPanel form(
        "panel P size=40x5 keys=Enter font=-1\n entry 1,2 length=10 border=default cursor=bar\nend");
    const auto caret = [&] {
        GUITHREADINFO info{sizeof info};
        ::GetGUIThreadInfo(::GetWindowThreadProcessId(form.frame(), nullptr), &info);
        return info.rcCaret;
    };
    form.converse([&] {
        // Column 2 starts at x = 16 and the text 2 pixels further in. Four letters of 8 pixels
        // take the caret to 50; the click takes it back to 26, behind the first letter, where the
        // X then goes in.
        EXPECT_TRUE(WaitUntil([&] { return caret().left == 18; }));
        EXPECT_EQ(caret().top, 20);
        EXPECT_EQ(display::WidthOf(caret()), 2);
        form.user.type("abcd");
        EXPECT_TRUE(WaitUntil([&] { return caret().left == 18 + 4 * 8; }));
        form.user.click(form.cell(1, 3));
        EXPECT_TRUE(WaitUntil([&] { return caret().left == 18 + 8; }));
        form.user.type("X\r");
    });
    EXPECT_EQ(form.values(), "aXbcd     ");
}

TEST(Texts, AHighlightCoversJustItsCharactersWhereverTheyAreJustified) {
    ShownPanel form(kColors + R"(
panel P size=40x5 font=-1
  entry 1,2 length=10 width=10
  entry 3,2 length=10 width=10 justify=right
end)");
    form.setValues("abcdef    abcdef");
    form.display();
    for (const auto& [id, bounds] :
         {std::pair<FieldId, const char*>(1, "24,16 to 40,32"), {2, "56,48 to 72,64"}}) {
        // Offset 1 and length 2 pick b and c. On the left, b starts at 16 + 8 = 24. On the right,
        // six letters end at x = 96 and begin at 48, so b starts at 56.
        const FieldLayout secondAndThird{.head = {.id = id, .programOffset = 1}, .programLength = 2};
        const FieldAttributes attributes{.color = 11};
        auto block = MakeDefinitionBlock(common::BytesOf(secondAndThird), common::BytesOf(attributes));
        ASSERT_EQ(form.library.call(FunctionCode::HighlightFieldText, block.data()), 0);
        // The search covers both fields, so the second round also requires the first highlight to
        // be gone.
        EXPECT_EQ(Bounds(Picture::ofClient(form.frame()), kBlue, {0, 0, 320, 80}), bounds);
    }
}

TEST(FocusFrame, SurroundsACheckBoxWithoutCaptionSurvivesAPaintAndLeavesNoTrace) {
    ShownPanel form("panel P size=20x5 keys=Enter\n check 1,2 \"\" width=2\n edit 3,2 length=4\nend");
    // The check box is in row 1, from y = 16 on, and row 0 is empty, so black that begins at y =
    // 15 is the frame, one pixel above the cell.
    const auto isFramed = [&] {
        return Picture::ofClient(form.frame()).boundsOf(kBlack, {0, 0, 160, 16}).top == 15;
    };
    form.converse([&] {
        EXPECT_TRUE(WaitUntil(isFramed));
        ::RedrawWindow(form.frame(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        EXPECT_TRUE(WaitUntil(isFramed));
        form.user.type("\t");
        EXPECT_TRUE(WaitUntil([&] { return !isFramed(); }));
        form.user.type("\r");
    });
}

TEST(Messages, ShowInABandAtTheBottomOrInThePartsOfTheStatusBar) {
    ShownPanel form(kColors + R"(
panel BAND size=30x6 message=Ready message-length=-1 message-color=11
end
panel BAR size=50x6 window=main status-bar message-length=-1 message="/200/n/Ready/-/ /Line 1/50/n/Lost/"
end)");
    const Picture picture = Displayed(form);
    EXPECT_EQ(Bounds(picture, kBlue, {0, 0, 240, 96}), "0,77 to 240,96");
    // A line in the text colour lies just above the band. The search stops at y = 77 to keep out
    // the red letters of the message itself.
    EXPECT_EQ(Bounds(picture, kRed, {0, 0, 240, 77}), "0,76 to 240,77");

    form.open("BAR");
    form.display();
    const HWND bar =
        ::FindWindowExA(::GetAncestor(form.frame(), GA_ROOT), nullptr, STATUSCLASSNAMEA, nullptr);
    std::array<int, 3> edges{};
    // The message's first character parts its groups of width, border letter and text. The width
    // 200 ends the first part at x = 160, and the - gives the second the rest, reported as -1. The
    // group after it gets no part, so the third edge keeps its 0.
    EXPECT_EQ(::SendMessageA(bar, SB_GETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data())), 2);
    EXPECT_EQ(edges, (std::array{160, -1, 0}));
    char text[256] = "";
    EXPECT_EQ(HIWORD(::SendMessageA(bar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text))), SBT_NOBORDERS);
    EXPECT_STREQ(text, "Ready");
    EXPECT_EQ(HIWORD(::SendMessageA(bar, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(text))), 0);
    EXPECT_STREQ(text, "Line 1");
}

TEST(Pointer, KeepsTheProgramsShapeUntilItAsksForTheArrow) {
    ShownPanel form("panel P size=9x2\nend");
    // The order matters, as each step starts from the cursor the last one left. A refused 11
    // changes nothing, and -2 answers 1 while the wait cursor is up but 0 once shape 0 has brought
    // back the arrow.
    const struct {
        std::int16_t shape;
        int result;
        LPCSTR shown;
    } steps[] = {{6, 0, IDC_WAIT},    {11, 1, IDC_WAIT}, {-1, 0, IDC_WAIT}, {-2, 1, IDC_WAIT},
                 {10, 0, IDC_SIZEWE}, {0, 0, IDC_ARROW}, {-2, 0, IDC_ARROW}};
    for (const auto& step : steps) {
        display::PointerBlock block{step.shape};
        EXPECT_EQ(form.library.call(FunctionCode::SetMousePointer, &block), step.result) << step.shape;
        EXPECT_EQ(::GetCursor(), ::LoadCursorA(nullptr, step.shown)) << step.shape;
    }
}

TEST(DesignScreen, ScalesCellsAndFontsToTheRealOne) {
    ::SetEnvironmentVariableA("PLDOWD", std::to_string(::GetSystemMetrics(SM_CXSCREEN) / 2).c_str());
    ::SetEnvironmentVariableA("PLDOHT", std::to_string(::GetSystemMetrics(SM_CYSCREEN) / 2).c_str());
    ShownPanel form(kColors + "panel P size=20x4\n text 1,2 \"HH\" width=8 color=11\nend");
    const Picture picture = Displayed(form);
    // Half the real screen as design size gives a factor of 2, so 16,16 to 80,32 is doubled. Ink
    // higher than 16 pixels, an unscaled row, shows that the font has grown too.
    EXPECT_EQ(Bounds(picture, kBlue, {0, 0, 320, 128}), "32,32 to 160,64");
    EXPECT_GT(display::HeightOf(picture.boundsOf(kRed, {0, 0, 320, 128})), 16);
}

}  // namespace
}  // namespace runtime
