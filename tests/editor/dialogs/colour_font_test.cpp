// The colour and the font editor in the editor's own panels, with the system's dialogs switched off: what
// they store reaches the font file, where a program in another process finds it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/colours/colour_editor.h"
#include "editor/fonts/font_editor.h"
#include "editor/help/help.h"
#include "runtime/core/calls/function_code.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/support/child_process.h"
#include "tests/support/files.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/picture.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace editor {
namespace {

using runtime::FunctionCode;
using support::WindowTitled;

#pragma pack(push, 1)

struct ColourRecord {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{8, 2, 16, 30};
    std::int16_t number = 0;
    runtime::ColorPair colours{};
    std::array<char, 30> name{};
};

struct FontRecord {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{8, 14, 6, 30};
    runtime::FontMetrics metrics{};
    runtime::FontStyle style{};
    std::array<char, 30> face{};
};

#pragma pack(pop)

/// The colour and the font that the editors make, as numbered in a file without any yet.
constexpr std::int16_t kNewColour = 11;
constexpr runtime::FontId kNewFont = 1;

void AwaitGone(const std::string& title) {
    support::Require(support::WaitUntil([&] { return WindowTitled(title) == nullptr; }),
                     "see the window " + title + " close");
}

/// The sample of a colour dialog is drawn in the colour being edited: some of the dialog has it.
void ExpectSampleShows(HWND dialog, COLORREF colour) {
    EXPECT_TRUE(support::WaitUntil([&] { return support::Picture::ofClient(dialog).count(colour) > 0; }))
        << "the sample in " << std::hex << colour;
}

class ColourAndFontEditors : public ::testing::Test {
protected:
    ColourAndFontEditors() {
        // The reader has the file that the editors wrote, and nothing else.
        if (support::Role() == "reader") return;
        support::Require(::CopyFileA(support::BuildPath("dist/pld.pan").c_str(), "pld.pan", FALSE),
                         "ship pld.pan");
        // No colours and fonts of an earlier test of the program.
        ::DeleteFileA("fonts.PLD");
        // Without the system's dialogs: the editor's own ask for every choice.
        runtime.setOptions("PLDCDB=1");
        support::Require(support::OpenPanelFile(runtime, "pld.pan") == 0, "open pld.pan");
    }
    ~ColourAndFontEditors() override { runtime.call(FunctionCode::EndSession); }

    /// Replaces what a control holds, as a user does.
    void retype(HWND control, const std::string& text) {
        user.click(control);
        user.press({VK_HOME});
        user.press({VK_SHIFT, VK_END});
        user.type(text);
    }

    /// The name, foreground and background of the colour dialog, once it shows.
    static std::vector<HWND> ColourFields() {
        std::vector<HWND> fields = support::EditControlsOf(support::AwaitWindowTitled("Colour"));
        support::Require(fields.size() == 3, "see the colour's three fields");
        return fields;
    }

    /// F2 in a colour field, without the system's dialog: the window of its red, green and blue shares,
    /// and their three fields.
    std::pair<HWND, std::vector<HWND>> openShares(HWND field) {
        user.click(field);
        user.press({VK_F2});
        const HWND shares = support::AwaitWindowTitled("RGB colour");
        const std::vector<HWND> digits = support::EditControlsOf(shares);
        support::Require(digits.size() == 3, "see the three shares");
        return {shares, digits};
    }

    const support::RuntimeClient runtime = support::LinkedRuntime();
    support::User user{::GetModuleHandleA(nullptr)};
};

/// What a program in a process of its own finds of them.
void ReadColourAndFont() {
    const support::RuntimeClient reader = support::LinkedRuntime();
    ColourRecord colour;
    colour.number = kNewColour;
    ASSERT_EQ(reader.call(FunctionCode::GetColorDef, &colour), 0);
    EXPECT_EQ(common::Trimmed(std::string_view(colour.name.data(), colour.name.size())), "Warning");
    EXPECT_EQ(colour.colours.foreground.kind, runtime::ColorKind::Table);
    EXPECT_EQ(colour.colours.foreground.tableIndex, 4) << "red";
    // Shares of 100, 50 and 0 percent; 50 x 255 / 100 is 127.
    EXPECT_EQ(colour.colours.background.kind, runtime::ColorKind::Rgb);
    EXPECT_EQ(colour.colours.background.red, 255);
    EXPECT_EQ(colour.colours.background.green, 127);
    EXPECT_EQ(colour.colours.background.blue, 0);

    FontRecord font;
    font.metrics.id = kNewFont;
    ASSERT_EQ(reader.call(FunctionCode::GetFontDef, &font), 0);
    EXPECT_EQ(common::Trimmed(std::string_view(font.face.data(), font.face.size())), "Courier New");
    EXPECT_EQ(font.metrics.cellWidth, 9);
    EXPECT_EQ(font.metrics.cellHeight, 18);
    EXPECT_EQ(font.style.weight, runtime::Weight::Bold);
    EXPECT_EQ(font.style.italic, 0);
    reader.call(FunctionCode::EndSession);
}

TEST_F(ColourAndFontEditors, MakeAColourAndAFontThatAnotherProcessReads) {
    if (support::Role() == "reader") return ReadColourAndFont();

    runtime::ColorNumber number = 0;
    bool stored = false;
    user.during([&] { stored = EditColour(number); },
                [&] {
                    const HWND dialog = support::AwaitWindowTitled("Colour");
                    const std::vector<HWND> fields = ColourFields();
                    retype(fields[0], "Warning");
                    retype(fields[1], "Red");
                    // F2 in the background: without the system's dialog, its shares.
                    const auto [shares, digits] = openShares(fields[2]);
                    retype(digits[0], "100");
                    retype(digits[1], "050");
                    // Leaving a changed share draws the sample in the colour as it now stands: blue is
                    // still 100.
                    user.click(digits[2]);
                    ExpectSampleShows(shares, RGB(255, 127, 255));
                    // Typed last and taken with Enter at once.
                    retype(digits[2], "000");
                    support::SaveScreenshot(shares, "rgb-colour.bmp");
                    user.press({VK_RETURN});
                    AwaitGone("RGB colour");
                    EXPECT_TRUE(support::WaitUntil(
                        [&] { return support::TextOf(fields[2]).starts_with("RGB-specific"); }));
                    // The sample shows the colour once the dialog waits again, through the editor's
                    // preview of colour 6.
                    user.waitUntilIdle();
                    ExpectSampleShows(dialog, RGB(255, 127, 0));
                    support::SaveScreenshot(dialog, "colour.bmp");
                    user.press({VK_RETURN});
                });
    EXPECT_TRUE(stored);
    EXPECT_EQ(number, kNewColour);

    runtime::FontId id = 0;
    user.during([&] { stored = EditFont(id); },
                [&] {
                    const HWND dialog = support::AwaitWindowTitled("Font");
                    const std::vector<HWND> fields = support::EditControlsOf(dialog);
                    support::Require(fields.size() == 4, "see the font's four fields");
                    retype(fields[0], "Courier New");
                    retype(fields[1], "09");
                    retype(fields[2], "18");
                    user.click(::FindWindowExA(dialog, nullptr, nullptr, "&Bold"));
                    user.press({VK_F2});
                    support::SaveScreenshot(support::AwaitWindowTitled("Preview"), "font-preview.bmp");
                    user.press({VK_RETURN});
                    AwaitGone("Preview");
                    support::SaveScreenshot(dialog, "font.bmp");
                    user.press({VK_RETURN});
                });
    EXPECT_TRUE(stored);
    EXPECT_EQ(id, kNewFont);

    std::vector<runtime::FontId> ids;
    std::string rows(kMostFontRows * kFontRowLength, ' ');
    EXPECT_EQ(ListFontRows(ids, kNewFont, rows), 7u);
    EXPECT_EQ(common::Trimmed(std::string_view(rows).substr(6 * kFontRowLength, kFontRowLength)),
              "001 Courier New/09/18/var/bold");
    std::vector<runtime::ColorNumber> numbers;
    std::string colours(kMostColourRows * kColourRowLength, ' ');
    EXPECT_EQ(ListPanelColors(numbers, kNewColour, colours), 6u);
    EXPECT_EQ(common::Trimmed(std::string_view(colours).substr(5 * kColourRowLength, kColourRowLength)),
              "011 Warning/Red/R-255 G-127 B-000");

    EXPECT_EQ(support::StartAs("reader").wait(), 0u);
}

TEST_F(ColourAndFontEditors, AColourOrAFontThatFindsNoRoomInItsListIsNotStoredAndTheUserIsTold) {
    if (support::Role() == "reader") return;
    // Every number of the colour list and every id of the font list taken.
    constexpr int kMostTries = 1000;
    int colours = 0, fonts = 0;
    for (bool stored = true; stored && colours < kMostTries; ++colours) {
        ColourRecord colour;
        colour.colours.background = {.kind = runtime::ColorKind::Rgb,
                                     .red = static_cast<std::uint8_t>(colours),
                                     .green = static_cast<std::uint8_t>(colours / 256)};
        stored = runtime.call(FunctionCode::SetColorDef, &colour) == 0;
    }
    for (bool stored = true; stored && fonts < kMostTries; ++fonts) {
        FontRecord font;
        font.metrics.cellWidth = 8;
        font.metrics.cellHeight = 16;
        const std::string face = "Face " + std::to_string(fonts);
        std::ranges::copy(face, font.face.begin());
        font.lengths[3] = static_cast<std::uint16_t>(face.size());
        stored = runtime.call(FunctionCode::SetFontDef, &font) == 0;
    }
    ASSERT_GT(colours, 200) << "colours";
    ASSERT_GT(fonts, 400) << "fonts";
    ASSERT_LT(colours, kMostTries);
    ASSERT_LT(fonts, kMostTries);
    // The font list shows the six built-in fonts and the first 194 of the file's.
    std::vector<runtime::FontId> ids;
    std::string rows(kMostFontRows * kFontRowLength, ' ');
    ListFontRows(ids, 0, rows);
    ASSERT_EQ(ids.size(), kMostFontRows);
    EXPECT_EQ(ids[6], 1);
    EXPECT_EQ(ids.back(), 194);
    EXPECT_EQ(common::Trimmed(std::string_view(rows).substr(6 * kFontRowLength, kFontRowLength)),
              "001 Face 0/08/16/var");

    std::vector<std::string> told;
    runtime::ColorNumber number = 0;
    bool stored = true;
    user.during([&] { stored = EditColour(number); },
                [&] {
                    const std::vector<HWND> fields = ColourFields();
                    // Colours of their own: the default ones are a built-in colour, which is always there.
                    retype(fields[0], "Spare");
                    retype(fields[1], "Red");
                    retype(fields[2], "Yellow");
                    user.press({VK_RETURN});
                    told.push_back(user.answerMessageBox("Colour"));
                });
    EXPECT_FALSE(stored);
    runtime::FontId id = 0;
    user.during([&] { stored = EditFont(id); },
                [&] {
                    const HWND dialog = support::AwaitWindowTitled("Font");
                    retype(support::EditControlsOf(dialog).front(), "Tahoma");
                    user.press({VK_RETURN});
                    told.push_back(user.answerMessageBox("Font"));
                });
    EXPECT_FALSE(stored);
    EXPECT_EQ(told,
              (std::vector<std::string>{"The colour could not be stored", "The font could not be stored"}));
}

TEST_F(ColourAndFontEditors, SharesStopAtAHundredEscKeepsThePartAndNoKeepsWhatWouldBeDeleted) {
    if (support::Role() == "reader") return;
    runtime::ColorNumber number = 0;
    bool stored = false;
    user.during([&] { stored = EditColour(number); },
                [&] {
                    const std::vector<HWND> fields = ColourFields();
                    retype(fields[0], "Kept");
                    retype(fields[1], "Red");
                    retype(fields[2], "Yellow");
                    const auto [shares, digits] = openShares(fields[2]);
                    retype(digits[0], "150");
                    retype(digits[1], "000");
                    // Leaving the share draws the sample: 150 percent is all of red, and blue is still 100.
                    user.click(digits[2]);
                    ExpectSampleShows(shares, RGB(255, 0, 255));
                    user.press({VK_ESCAPE});
                    AwaitGone("RGB colour");
                    EXPECT_EQ(support::TextOf(fields[2]).substr(0, 6), "Yellow");
                    user.press({VK_RETURN});
                });
    ASSERT_TRUE(stored);
    ColourRecord colour;
    colour.number = number;
    ASSERT_EQ(runtime.call(FunctionCode::GetColorDef, &colour), 0);
    EXPECT_EQ(colour.colours.background.kind, runtime::ColorKind::Table);
    EXPECT_EQ(colour.colours.background.tableIndex, 14) << "yellow";

    runtime::FontId id = 0;
    user.during([&] { stored = EditFont(id); },
                [&] {
                    const HWND dialog = support::AwaitWindowTitled("Font");
                    retype(support::EditControlsOf(dialog).front(), "Tahoma");
                    user.press({VK_RETURN});
                });
    ASSERT_TRUE(stored);
    bool deleted = true;
    user.during([&] { deleted = ConfirmDeleteColour(number) || DeleteFontRow(id); },
                [&] {
                    user.answerMessageBox("Delete", IDNO);
                    user.answerMessageBox("Delete", IDNO);
                });
    EXPECT_FALSE(deleted);
    EXPECT_EQ(runtime.call(FunctionCode::GetColorDef, &colour), 0);
    FontRecord font;
    font.metrics.id = id;
    EXPECT_EQ(runtime.call(FunctionCode::GetFontDef, &font), 0);
}

TEST_F(ColourAndFontEditors, ANewFontIsAskedOfTheSystemsDialogWhoseCancelStoresNothing) {
    if (support::Role() == "reader") return;
    runtime.setOptions("PLDCDB=0");
    runtime::FontId id = 0;
    bool stored = true;
    std::string kind;
    user.during([&] { stored = EditFont(id); },
                [&] {
                    const HWND dialog = support::AwaitWindowTitled("Font");
                    char name[32]{};
                    ::GetClassNameA(dialog, name, sizeof name);
                    kind = name;
                    support::SaveScreenshot(dialog, "system-font.bmp");
                    user.press({VK_ESCAPE});
                });
    EXPECT_EQ(kind, "#32770") << "the system's dialog, not the editor's own";
    EXPECT_FALSE(stored);
    std::vector<runtime::FontId> ids;
    std::string rows(kMostFontRows * kFontRowLength, ' ');
    ListFontRows(ids, 0, rows);
    EXPECT_EQ(ids.size(), 6u) << "the built-in fonts only";
}

/// The ink of the preview's sample: what the window shows above its button.
RECT SampleInk(HWND preview) {
    const HWND button = ::FindWindowExA(preview, nullptr, nullptr, "&OK");
    support::Require(button != nullptr, "see the preview's button");
    RECT above{};
    ::GetClientRect(preview, &above);
    RECT place = support::ScreenRectOf(button);
    ::MapWindowPoints(HWND_DESKTOP, preview, reinterpret_cast<POINT*>(&place), 2);
    above.bottom = place.top;
    return support::Picture::ofClient(preview).boundsOf(RGB(0, 0, 0), above);
}

/// How wide the system draws the text in a font of this face and cell size.
int TextWidthIn(const char* face, int cellWidth, int cellHeight, std::string_view text) {
    const HDC screen = ::GetDC(nullptr);
    const HFONT font =
        ::CreateFontA(cellHeight, cellWidth, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
    const HGDIOBJ before = ::SelectObject(screen, font);
    SIZE size{};
    ::GetTextExtentPoint32A(screen, text.data(), static_cast<int>(text.size()), &size);
    ::SelectObject(screen, before);
    ::DeleteObject(font);
    ::ReleaseDC(nullptr, screen);
    return size.cx;
}

TEST_F(ColourAndFontEditors, TheFontPreviewShowsTheFontAsEdited) {
    if (support::Role() == "reader") return;
    constexpr int kCellWidth = 12;
    constexpr int kCellHeight = 28;
    runtime::FontId id = 0;
    bool stored = true;
    RECT ink{};
    user.during([&] { stored = EditFont(id); },
                [&] {
                    const HWND dialog = support::AwaitWindowTitled("Font");
                    const std::vector<HWND> fields = support::EditControlsOf(dialog);
                    support::Require(fields.size() == 4, "see the font's four fields");
                    retype(fields[0], "Tahoma");
                    retype(fields[1], std::to_string(kCellWidth));
                    retype(fields[2], std::to_string(kCellHeight));
                    user.press({VK_F2});
                    const HWND preview = support::AwaitWindowTitled("Preview");
                    user.waitUntilIdle();
                    ink = SampleInk(preview);
                    support::SaveScreenshot(preview, "large-font-preview.bmp");
                    user.press({VK_RETURN});
                    AwaitGone("Preview");
                    user.press({VK_ESCAPE});
                });
    EXPECT_FALSE(stored);
    // From the top of the capitals to the foot of the descenders, uncut.
    EXPECT_GE(ink.bottom - ink.top, kCellHeight * 3 / 4);
    EXPECT_LE(ink.bottom - ink.top, kCellHeight);
    // And across, a font wider than the dialog's cells, to the last digit: the ink is as wide as the text,
    // less what the first and last letters leave blank at their sides.
    constexpr int kBlankSides = 6;
    EXPECT_GE(ink.right - ink.left,
              TextWidthIn("Tahoma", kCellWidth, kCellHeight, "AaBbCc XxYyZz 0123456789") - kBlankSides);
}

TEST_F(ColourAndFontEditors, TheHelpIndexAndTheAboutBoxAreTheEditorsOwn) {
    if (support::Role() == "reader") return;
    user.during([] { ShowHelpIndex(); },
                [&] {
                    support::SaveScreenshot(support::AwaitWindowTitled("Help index"), "help-index.bmp");
                    user.press({VK_RETURN});
                });
    EXPECT_EQ(WindowTitled("Help index"), nullptr);
    std::string about;
    user.during([] { ShowAboutBox(); }, [&] { about = user.answerMessageBox("Help"); });
    EXPECT_TRUE(about.starts_with("PLD version ")) << about;
    EXPECT_GT(about.size(), std::string_view("PLD version ").size());
}

}  // namespace
}  // namespace editor
