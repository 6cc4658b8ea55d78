/*
 * Opens the font, colour and file dialogs through the library and answers them with the keyboard.
 * The library call does not return until its dialog is closed, so during pairs it with a second
 * lambda that waits for the dialog by title and then types. The packed blocks carry the request in
 * and the choice out, and the tests check the parts that must change as well as those that must
 * not. The last two tests cover dialogs that are switched off and a runtime without a display.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "runtime/core/records/resources.h"
#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/files.h"
#include "tests/support/screen_photo.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kPanel[] = "panel MAIN size=40x8 window=main title=Main keys=Enter\n end";

#pragma pack(push, 1)

/// A font record with a face area of `FaceLength` bytes.
template <std::size_t FaceLength>
struct FontBlock {
    std::int16_t returnCode = 0;
    // The last length tells the runtime how much of the face it may write, so the same record can
    // be tried with a wide and a narrow area.
    std::uint16_t lengths[4]{sizeof lengths, sizeof metrics, sizeof style, FaceLength};
    FontMetrics metrics{};
    FontStyle style{};
    char face[FaceLength];
};

struct ColorBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths, sizeof number, sizeof colors, 0};
    std::int16_t number = 0;
    ColorPair colors{};
};

/// With an area before the options, which the runtime skips.
struct FileBlock {
    std::int16_t returnCode = 0;
    // The 12 bytes of lengths are followed by the skipped 2 and the 2 of mode and flags, so the
    // name begins at 2 + 12 + 2 + 2 = 18.
    std::uint16_t lengths[6]{sizeof lengths, 2, 2, 0, sizeof name, 0};
    char skipped[2]{};
    char mode;
    std::uint8_t flags;
    char name[80];

    // Shows the whole area, with any padding or zeros after the name.
    std::string_view shown() const { return {name, sizeof name}; }
};

#pragma pack(pop)

/// Waits for the dialog, and for it to take input.
HWND Dialog(support::User& user, const std::string& title) {
    HWND dialog = nullptr;
    // The condition also stores the handle, so the window found last is at hand after the wait. If
    // none turns up, the failure is recorded and null is returned.
    EXPECT_TRUE(support::WaitUntil([&] { return (dialog = support::WindowTitled(title)) != nullptr; }));
    EXPECT_TRUE(support::WaitUntil([&] { return user.activeWindow() == dialog; }));
    user.act([] {});
    return dialog;
}

TEST(FontDialog, FillsTheRecordWithTheChoiceAndCutsTheFaceToItsArea) {
    ShownPanel form(kPanel);
    FontBlock<20> wide;
    // The filling shows that the area behind the name is really written with blanks.
    std::memset(wide.face, 'x', sizeof wide.face);
    wide.metrics.id = 7;
    form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::AskForFont, &wide), 0); },
                     [&] {
                         Dialog(form.user, "Font");
                         // The tabs lead from the face to the style and on to the size.
                         form.user.type("Liberation Mono");
                         form.user.press({VK_TAB});
                         form.user.type("Bold");
                         form.user.press({VK_TAB});
                         form.user.type("20");
                         support::PhotographScreen("font_dialog.png");
                         form.user.press({VK_RETURN});
                     });
    EXPECT_EQ(std::string_view(wide.face, sizeof wide.face), "Liberation Mono     ");
    EXPECT_EQ(wide.metrics.id, 7);
    // The size is kept in tenths of a point, so the 20 that was typed becomes 200. The id of 7 is
    // not part of the choice and stays.
    EXPECT_EQ(wide.metrics.pointSize, 200);
    EXPECT_GT(wide.metrics.cellHeight, 20);
    EXPECT_GT(wide.metrics.cellWidth, 8);
    EXPECT_EQ(wide.style.pitch, Pitch::Fixed);
    EXPECT_EQ(wide.style.weight, Weight::Bold);
    EXPECT_EQ(wide.style.italic, 0);

    FontBlock<4> narrow;
    form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::AskForFont, &narrow), 0); },
                     [&] {
                         Dialog(form.user, "Font");
                         form.user.type("Liberation Sans\r");
                     });
    // A face too long for its area is cut without a terminator, so 4 bytes hold "Libe".
    EXPECT_EQ(std::string_view(narrow.face, sizeof narrow.face), "Libe");
    EXPECT_EQ(narrow.style.pitch, Pitch::Variable);
}

TEST(ColorDialog, GivesTheChoiceToTheColourThatAsksForIt) {
    ShownPanel form(kPanel);
    ColorBlock block;
    block.colors.foreground.kind = ColorKind::GreyPattern;
    // The kind '?' marks the colour that asks for a choice; the foreground does not ask and must
    // keep its grey pattern.
    block.colors.background.kind = ColorKind{'?'};
    form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::AskForColor, &block), 0); },
                     [&] {
                         Dialog(form.user, "Color");
                         // The first shortcut opens the part for defining a colour and the second
                         // goes to the red field, from where the tabs lead to green and blue.
                         form.user.press({VK_MENU, 'D'});
                         form.user.press({VK_MENU, 'R'});
                         form.user.type("10\t200\t30");
                         support::PhotographScreen("color_dialog_defined.png");
                         form.user.press({VK_RETURN});
                     });
    EXPECT_EQ(block.colors.foreground.kind, ColorKind::GreyPattern);
    EXPECT_EQ(block.colors.background.kind, ColorKind::Rgb);
    EXPECT_EQ(block.colors.background.red, 10);
    EXPECT_EQ(block.colors.background.green, 200);
    EXPECT_EQ(block.colors.background.blue, 30);

    // Cancelled, or with no colour to choose, the record stays as it is.
    const ColorBlock before = block;
    // The first choice has turned the '?' into Rgb, so neither colour asks any more, and even a
    // dialog accepted with Enter has nothing to fill in.
    for (const int key : {VK_ESCAPE, VK_RETURN}) {
        form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::AskForColor, &block), 0); },
                         [&] {
                             Dialog(form.user, "Color");
                             form.user.press({key});
                         });
        EXPECT_TRUE(std::ranges::equal(common::BytesOf(block), common::BytesOf(before)));
    }
}

TEST(FileDialog, AnswersTheChosenPathBlankPaddedAndZerosWhenCancelled) {
    // The file has to exist, because GetShortPathNameA below fails for a path that is not there.
    support::PutFile("REPORT-OF-THE-YEAR.TXT", "sales");
    ShownPanel form(kPanel);
    FileBlock block{.mode = 'a', .flags = 0x05};
    common::CopyPadded(block.name, "REPORT-OF-THE-YEAR.TXT");
    form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::AskForFile, &block), 0); },
                     [&] {
                         Dialog(form.user, "Save As");
                         support::PhotographScreen("file_dialog.png");
                         form.user.press({VK_RETURN});
                     });
    char full[MAX_PATH];
    ::GetFullPathNameA("REPORT-OF-THE-YEAR.TXT", MAX_PATH, full, nullptr);
    std::string expected(MAX_PATH, '\0');
    // The call returns the length it copied, which cuts the buffer to the path.
    expected.resize(::GetShortPathNameA(full, expected.data(), MAX_PATH));
    EXPECT_EQ(common::Trimmed(block.shown()), expected);
    // Guards the comparison above: if the short path equalled the long one, it could not show
    // which of the two was answered.
    EXPECT_NE(expected, full);
    EXPECT_EQ(block.shown().size(), 80u);
    EXPECT_TRUE(block.shown().ends_with("    "));

    // A title in the second half of the area, and a pattern in the first.
    block = {.mode = 't', .flags = 0};
    // The pattern and its blanks fill 5 + 35 = 40 characters, half of the 80, so the title starts
    // exactly where the second half does.
    common::CopyPadded(block.name, std::string("*.TXT").append(35, ' ') + "Pick a report");
    form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::AskForFile, &block), 0); },
                     [&] {
                         Dialog(form.user, "Pick a report");
                         support::PhotographScreen("file_dialog_titled.png");
                         form.user.press({VK_ESCAPE});
                     });
    // Cancelling overwrites the whole area with zeros, the pattern and title included.
    EXPECT_EQ(block.shown(), std::string(80, '\0'));
}

TEST(FileDialog, TakesANegativeNameLengthForNoArea) {
    ShownPanel form(kPanel);
    // Room for the length read without its sign, so that the zeros of a cancelled dialog show.
    std::vector<std::uint8_t> block(70'000, '~');
    FileBlock file{.mode = 'n', .flags = 0};
    // Without its sign this length is 65535. With the name at offset 18 it would end at 65553,
    // still within the 70,000 bytes.
    file.lengths[4] = static_cast<std::uint16_t>(-1);
    // Copies just the part before the name, so the '~' behind it stay and would show any zero
    // written there.
    std::memcpy(block.data(), &file, offsetof(FileBlock, name));
    const std::vector<std::uint8_t> before = block;
    form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::AskForFile, block.data()), 0); },
                     [&] {
                         Dialog(form.user, "New");
                         form.user.press({VK_ESCAPE});
                     });
    EXPECT_TRUE(block == before);
}

TEST(CommonDialogs, SwitchedOffAnswerOneAndShowNothing) {
    // No user answers in this test, so a dialog that did open would keep the call from returning.
    ShownPanel form(kPanel, "PLDCDB=1");
    FontBlock<8> font;
    ColorBlock color;
    FileBlock file{.mode = 'n'};
    EXPECT_EQ(form.library.call(FunctionCode::AskForFont, &font), 1);
    EXPECT_EQ(form.library.call(FunctionCode::AskForColor, &color), 1);
    EXPECT_EQ(form.library.call(FunctionCode::AskForFile, &file), 1);
}

TEST(CommonDialogs, WithoutADisplayShowNothingAndSucceed) {
    const support::ShippedRuntime local("kv3local");
    FontBlock<8> font;
    std::memset(font.face, 'x', sizeof font.face);
    ColorBlock color;
    color.colors.foreground.kind = ColorKind{'?'};
    FileBlock file{.mode = 'n'};
    std::memset(file.name, 'x', sizeof file.name);
    // Here the answer is 0, where dialogs that are switched off answer 1. The caller's records
    // stay as they were, down to the '?' that still asks for a colour.
    EXPECT_EQ(local.call(FunctionCode::AskForFont, &font), 0);
    EXPECT_EQ(local.call(FunctionCode::AskForColor, &color), 0);
    EXPECT_EQ(local.call(FunctionCode::AskForFile, &file), 0);
    EXPECT_EQ(std::string_view(font.face, sizeof font.face), "xxxxxxxx");
    EXPECT_EQ(color.colors.foreground.kind, ColorKind{'?'});
    EXPECT_EQ(file.shown(), std::string(80, 'x'));
    local.call(FunctionCode::EndSession);
}

}  // namespace
}  // namespace runtime
