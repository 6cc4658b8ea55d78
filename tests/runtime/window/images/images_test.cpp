#include <gtest/gtest.h>

#include "common/bitmap_file.h"
#include "tests/runtime/window/drawing/pixels.h"
#include "tests/runtime/window/images/bitmap_writer.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"
#include "tests/support/input.h"
#include "tests/support/panel_file_client.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using namespace support;

constexpr COLORREF kYellow = RGB(255, 255, 0);

/// Four quarters of 8 x 8 pixels, in as many colours as the depth allows.
COLORREF Quarters(int bits, int x, int y) {
    if (bits == 1) return (x < 8) == (y < 8) ? kBlack : kWhite;
    const COLORREF colors[] = {kRed, kBlue, kYellow, kGreen};
    return colors[(y < 8 ? 0 : 2) + (x < 8 ? 0 : 1)];
}

common::ByteBuffer QuartersFile(int bits) {
    return BitmapFileOf(bits, 16, 16, [bits](int x, int y) { return Quarters(bits, x, y); });
}

/// Whether the field's area shows the hatching of an image that could not be had.
bool ShowsPlaceholder(const Picture& picture, int left) {
    const RECT area{left, 0, left + 16, 16};
    return picture.boundsOf(kBlack, area).right > 0 &&
           picture.boundsOf(::GetSysColor(COLOR_WINDOW), area).right > 0;
}

TEST(Images, BitmapsOfEveryDepthShowTheirPixelsAndBadFilesThePlaceholder) {
    for (const int bits : {1, 4, 8, 24}) WriteFile("q" + std::to_string(bits) + ".bmp", QuartersFile(bits));
    common::ByteBuffer cut = QuartersFile(24);
    cut.resize(cut.size() - 40);
    WriteFile("cut.bmp", cut);
    common::ByteBuffer unsized = QuartersFile(8);
    common::Store(unsized, 2, std::uint32_t{0});
    WriteFile("unsized.bmp", unsized);
    common::ByteBuffer tooManyColors = QuartersFile(8);
    common::Store(tooManyColors, 14 + offsetof(common::BitmapInfoHeader, colorsUsed), std::uint32_t{70000});
    WriteFile("colors.bmp", tooManyColors);

    ShownPanel form(R"(panel P size=60x3
  image 0,0 size=2x1 value="--------q1.bmp"
  image 0,3 size=2x1 value="--------q4.bmp"
  image 0,6 size=2x1 value="--------q8.bmp"
  image 0,9 size=2x1 value="--------q24.bmp"
  image 0,12 size=2x1 value="--------unsized.bmp"
  image 0,15 size=2x1 value="--------cut.bmp"
  image 0,18 size=2x1 value="--------colors.bmp"
  image 0,21 size=2x1 value="--------absent.bmp"
  image 0,24 size=2x1 value="--------picture.gif"
  image 0,27 size=1x1 value="--------q24.bmp"
end)");
    const Picture picture = Displayed(form);
    picture.save("images.bmp");
    for (const auto& [bits, left] : {std::pair(1, 0), {4, 24}, {8, 48}, {24, 72}, {8, 96}}) {
        for (const POINT point : {POINT{1, 1}, {14, 1}, {1, 14}, {14, 14}}) {
            EXPECT_EQ(picture.at(left + point.x, point.y), Quarters(bits, point.x, point.y))
                << bits << " bits at " << left << " + " << point.x << "," << point.y;
        }
    }
    for (const int left : {120, 144, 168, 192}) EXPECT_TRUE(ShowsPlaceholder(picture, left)) << left;
    EXPECT_EQ(picture.at(216 + 7, 1), kRed) << "cut to its field";
    EXPECT_EQ(picture.at(216 + 9, 1), ::GetSysColor(COLOR_WINDOW));
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

/// Eight pixels wide and 16 high for each colour.
common::ByteBuffer StripFile(std::initializer_list<COLORREF> cells) {
    const std::vector<COLORREF> colors(cells);
    return BitmapFileOf(8, 8 * static_cast<int>(colors.size()), 16,
                        [&](int x, int) { return colors[x / 8]; });
}

TEST(ImageButtons, ShowTheirCellOfTheStripInARaisedFrameAndSinkWhilePressed) {
    WriteFile("strip.bmp", StripFile({kRed, kGreen, kBlue, kYellow}));
    ShownPanel form(R"(panel P size=20x4 keys=Enter
  image 0,0 type=button item-length=20 size=4x2 value="--------strip.bmp 3/008" key=F5
end)");
    const Picture released = Displayed(form);
    released.save("released.bmp");
    EXPECT_EQ(Bounds(released, kBlue, {0, 0, 32, 32}), "12,8 to 20,24");
    EXPECT_EQ(released.count(kRed) + released.count(kGreen) + released.count(kYellow), 0);
    EXPECT_EQ(released.at(0, 16), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(released.at(31, 16), ::GetSysColor(COLOR_BTNSHADOW));

    const KeyCode key = form.converse([&] {
        form.user.act([&] {
            MoveMouse(form.cell(0, 2));
            PressMouse();
        });
        const Picture pressed = Picture::ofClient(form.frame());
        pressed.save("pressed.bmp");
        EXPECT_EQ(Bounds(pressed, kBlue, {0, 0, 32, 32}), "13,9 to 21,25");
        EXPECT_EQ(pressed.at(0, 16), ::GetSysColor(COLOR_BTNSHADOW));
        form.user.act([] { ReleaseMouse(); });
    });
    EXPECT_EQ(key, key::kF1 + 4);
}

TEST(ImageButtons, WithSeveralImagesShowTheOneOfTheirStateAndTheirOwnGreyedOnePlain) {
    WriteFile("s.bmp", StripFile({kRed, kGreen, kBlue}));
    // Items of 12: the normal face, the pressed one, the greyed one.
    ShownPanel form(R"(panel P size=20x4 keys=Enter
  image 0,0 type=button multiple-images item-length=12 size=4x2 key=F5 \
    value="--------s.bmp 1/008 s.bmp 2/008"
  image 0,5 type=button multiple-images item-length=12 size=4x2 protection=greyed \
    value="--------s.bmp 1/008 s.bmp 2/008 s.bmp 3/008"
  image 0,10 type=button multiple-images item-length=12 size=4x2 protection=greyed value="--------s.bmp 1/008"
end)");
    const Picture released = Displayed(form);
    released.save("several.bmp");
    EXPECT_EQ(Bounds(released, kRed, {0, 0, 32, 32}), "12,8 to 20,24");
    EXPECT_EQ(Bounds(released, kBlue, {40, 0, 72, 32}), "52,8 to 60,24");
    EXPECT_EQ(released.count(kBlue), 8 * 16) << "its own greyed face, plain";
    EXPECT_EQ(Bounds(released, kRed, {80, 0, 112, 32}), "92,8 to 100,24") << "without one, the normal face";
    EXPECT_EQ(released.count(kRed), 8 * 16 + 8 * 16 / 2) << "greyed";

    form.converse([&] {
        form.user.act([&] {
            MoveMouse(form.cell(0, 2));
            PressMouse();
        });
        const Picture pressed = Picture::ofClient(form.frame());
        pressed.save("several-pressed.bmp");
        EXPECT_EQ(Bounds(pressed, kGreen, {0, 0, 32, 32}), "13,9 to 21,25");
        form.user.act([] { ReleaseMouse(); });
    });
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

std::string ClassOf(HWND window) {
    char name[64]{};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

/// The hint that shows over a label window, if there is one.
HWND ShownHint(HWND label) {
    const HWND popup = ::FindWindowA(ClassOf(label).c_str(), "");
    return popup != nullptr && ::IsWindowVisible(popup) ? popup : nullptr;
}

TEST(LabelWindows, ShowTheirImageAndAHintAndReturnTheirKeyWhenClicked) {
    WriteFile("q24.bmp", QuartersFile(24));
    ShownPanel form(R"(panel P size=20x4 keys=Enter
  image 1,1 size=2x1 usage=windowed value="--------q24.bmp" key=F6 message="Quarters of four colours"
end)",
                    "PLDHIN=50");
    form.display();
    const HWND label = form.controlOf(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(::GetParent(label), form.frame());
    EXPECT_EQ(ScreenRectOf(label).right - ScreenRectOf(label).left, 16);
    const Picture image = Picture::ofClient(label);
    EXPECT_EQ(image.at(1, 1), kRed);
    EXPECT_EQ(image.at(14, 14), kGreen);

    const KeyCode key = form.converse([&] {
        form.user.act([&] { MoveMouse(CenterOf(label)); });
        ASSERT_TRUE(WaitUntil([&] { return ShownHint(label) != nullptr; }));
        const HWND hint = ShownHint(label);
        SaveScreenshot(hint, "hint.bmp");
        const RECT area = ScreenRectOf(hint);
        EXPECT_EQ(area.top, ScreenRectOf(label).bottom) << "below a label in the upper half of the screen";
        // The hint paints itself in its own time once it shows.
        EXPECT_TRUE(WaitUntil([&] { return Picture::ofClient(hint).at(1, 1) == RGB(255, 255, 225); }));
        form.user.click(label);
        EXPECT_EQ(ShownHint(label), nullptr);
    });
    EXPECT_EQ(key, key::kF1 + 5);
}

TEST(LabelWindows, ThatFitTheirImageAreMadeInTheImagesSize) {
    WriteFile("q24.bmp", QuartersFile(24));
    ShownPanel form(R"(panel P size=20x4 keys=Enter
  image 1,1 size=4x2 usage=windowed fit=field value="--------q24.bmp"
end)");
    form.display();
    const HWND label = form.controlOf(1);
    ASSERT_NE(label, nullptr);
    const RECT area = ScreenRectOf(label);
    EXPECT_EQ(area.right - area.left, 16);
    EXPECT_EQ(area.bottom - area.top, 16);
    const Picture image = Picture::ofClient(label);
    EXPECT_EQ(image.at(1, 1), kRed);
    EXPECT_EQ(image.at(14, 14), kGreen);
}

std::vector<std::string> cursorFiles;
std::atomic<int> cursorLoads = 0;

HCURSOR WINAPI RecordCursorFile(LPCSTR name) {
    const std::string path = name;
    cursorFiles.push_back(path.substr(path.rfind('\\') + 1));
    ++cursorLoads;
    return ::LoadCursor(nullptr, IDC_CROSS);
}

TEST(LabelWindows, AHoverCursorMayBeAnAnimatedOneAlone) {
    cursorFiles.clear();
    cursorLoads = 0;
    WriteFile("q24.bmp", QuartersFile(24));
    support::PutFile("test.ani", "cursor");
    ShownPanel form(R"(panel P size=20x4 keys=Enter
  image 1,1 size=2x1 usage=windowed value="--------q24.bmp" focus-color=1
end)");
    const support::ImportPatch patch(form.library.module(), "LoadCursorFromFileA", RecordCursorFile);
    form.display();
    const HWND label = form.controlOf(1);
    ASSERT_NE(label, nullptr);
    form.converse([&] {
        form.user.act([&] { MoveMouse(CenterOf(label)); });
        EXPECT_TRUE(WaitUntil([&] { return cursorLoads > 0; }));
        form.user.type("\r");
    });
    EXPECT_EQ(cursorFiles, std::vector<std::string>{"test.ani"});
}

TEST(LabelWindows, ADoubleClickReturnsItsEventOnTheReleaseThatFollows) {
    WriteFile("q24.bmp", QuartersFile(24));
    ShownPanel form(R"(panel P size=20x4 keys=Enter double-click-returns
  image 1,1 size=2x1 usage=windowed value="--------q24.bmp"
end)");
    form.display();
    const HWND label = form.controlOf(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(form.converse([&] { form.user.doubleClick(CenterOf(label)); }), event::kDoubleClick);
}

TEST(LabelWindows, AHintEndsWhenASystemKeyIsPressed) {
    WriteFile("q24.bmp", QuartersFile(24));
    ShownPanel form(R"(panel P size=20x4 keys=Enter
  image 1,1 size=2x1 usage=windowed value="--------q24.bmp" message="Quarters"
end)",
                    "PLDHIN=50");
    form.display();
    const HWND label = form.controlOf(1);
    ASSERT_NE(label, nullptr);
    const KeyCode key = form.converse([&] {
        // The keys go to the window that the user has turned to.
        form.user.click(form.cell(3, 15));
        form.user.act([&] { MoveMouse(CenterOf(label)); });
        ASSERT_TRUE(WaitUntil([&] { return ShownHint(label) != nullptr; }));
        const HWND hint = ShownHint(label);
        form.user.press({VK_MENU, 'P'});
        EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(hint); }));
        form.user.type("\r");
    });
    EXPECT_EQ(key, key::kEnter);
}

TEST(LabelWindows, APressedButtonRisesWhileTheMouseIsOutAndReturnsNothingWhenReleasedThere) {
    WriteFile("strip.bmp", StripFile({kRed, kGreen, kBlue, kYellow}));
    ShownPanel form(R"(panel P size=20x4 keys=F2
  image 0,0 type=button usage=windowed item-length=20 size=4x2 value="--------strip.bmp 3/008" key=F5
end)");
    form.display();
    const HWND label = form.controlOf(1);
    const POINT inside = CenterOf(label), outside{inside.x + 60, inside.y};
    const auto face = [&] { return Bounds(Picture::ofClient(label), kBlue, {0, 0, 32, 32}); };
    const KeyCode key = form.converse([&] {
        form.user.act([&] {
            MoveMouse(inside);
            PressMouse();
        });
        EXPECT_EQ(face(), "13,9 to 21,25");
        form.user.act([&] { MoveMouse(outside); });
        EXPECT_EQ(face(), "12,8 to 20,24");
        form.user.act([&] { MoveMouse(inside); });
        EXPECT_EQ(face(), "13,9 to 21,25");
        form.user.act([&] {
            MoveMouse(outside);
            ReleaseMouse();
        });
        EXPECT_EQ(face(), "12,8 to 20,24");
        form.user.press({VK_F2});
    });
    EXPECT_EQ(key, key::kF1 + 1);
}

TEST(LabelWindows, APressedButtonRisesBeforeTheRuntimeShowsAMessage) {
    ::SetEnvironmentVariableA("PLDDBG", nullptr);  // A panel shown before in this process turned it off.
    const support::ShippedRuntime library("pld");
    library.call(FunctionCode::NoOperation);  // Settles that failures prompt.
    WriteFile("strip.bmp", StripFile({kRed, kGreen, kBlue, kYellow}));
    ShownPanel form(R"(panel P size=20x4 keys=Enter
  image 0,0 type=button usage=windowed item-length=20 size=4x2 value="--------strip.bmp 3/008" key=F5
end)");
    form.display();
    const HWND label = form.controlOf(1);
    const auto face = [&] { return Bounds(Picture::ofClient(label), kBlue, {0, 0, 32, 32}); };
    form.control.wait = WaitMode::TimeoutPerWait;
    form.control.timeoutSeconds = 1;
    EXPECT_EQ(form.converse([&] {
        form.user.act([&] {
            MoveMouse(CenterOf(label));
            PressMouse();
        });
    }),
              event::kTimeout);
    EXPECT_EQ(face(), "13,9 to 21,25") << "held down";

    form.user.during([&] { support::OpenPanelFile(library, "missing.pan"); },
                     [&] {
                         EXPECT_EQ(face(), "12,8 to 20,24");
                         form.user.answerMessageBox(support::TextOf(form.user.activeWindow()), IDNO);
                     });
    form.user.act([] { ReleaseMouse(); });
}

/// A windowed image button on P, and a dialog Q to open over it.
constexpr const char* kRaisedLabelPanels = R"(panel P size=20x4 keys=Enter window=main
  image 0,0 type=button usage=windowed border=dynamic item-length=20 size=4x2 value="--------strip.bmp 3/008"
end
panel Q size=20x4 row=10 column=300 keys=Enter window=unowned-dialog
  entry 1,1 length=4
end)";

/// Shows P, and raises its label with the mouse through a conversation that Enter ends. Answers the label's
/// picture at rest.
Picture ShowRaisedLabel(ShownPanel& form) {
    // Away from where the label comes, since a program before may have left the mouse there: it would
    // then never enter the label.
    MoveMouse({::GetSystemMetrics(SM_CXSCREEN) - 1, ::GetSystemMetrics(SM_CYSCREEN) - 1});
    form.display();
    const HWND label = form.controlOf(1);
    Picture resting = Picture::ofClient(label);
    form.converse([&] {
        form.user.act([&] { MoveMouse(CenterOf(label)); });
        EXPECT_TRUE(WaitUntil([&] { return !(Picture::ofClient(label) == resting); })) << "raised";
        form.user.press({VK_RETURN});
    });
    return resting;
}

TEST(LabelWindows, RestAgainWhenTheMouseLeavesThemInAWindowThatIsNoLongerConversed) {
    WriteFile("strip.bmp", StripFile({kRed, kGreen, kBlue, kYellow}));
    ShownPanel form(kRaisedLabelPanels, "PLDHIN=0");
    const Picture resting = ShowRaisedLabel(form);
    const HWND label = form.controlOf(1);
    form.open("Q");
    form.converse([&] {
        form.user.act([&] { MoveMouse({CenterOf(label).x + 100, CenterOf(label).y + 100}); });
        form.user.press({VK_RETURN});
    });
    EXPECT_TRUE(Picture::ofClient(label) == resting);
}

TEST(LabelWindows, RestAgainWhenAWindowIsMadeWhileTheMouseRestsOnThem) {
    WriteFile("strip.bmp", StripFile({kRed, kGreen, kBlue, kYellow}));
    ShownPanel form(kRaisedLabelPanels, "PLDHIN=0");
    const Picture resting = ShowRaisedLabel(form);
    const HWND label = form.controlOf(1);
    // The new window ends the hover, with the mouse still on the label.
    form.open("Q");
    EXPECT_TRUE(Picture::ofClient(label) == resting);
}

TEST(LabelWindows, ALongHintIsWrappedAndShownAboveALabelLowOnTheScreen) {
    WriteFile("q24.bmp", QuartersFile(24));
    const int lowRow = ::GetSystemMetrics(SM_CYSCREEN) * 3 / 4 / 4;
    const std::string message =
        "This hint has far too many words to be shown on one line of two hundred "
        "pixels, and so it is wrapped";
    ShownPanel form("panel P size=20x4 keys=Enter row=" + std::to_string(lowRow) +
                        "\n image 1,1 size=2x1 usage=windowed value=\"--------q24.bmp\" message=\"" +
                        message + "\"\nend",
                    "PLDHIN=0");
    form.display();
    const HWND label = form.controlOf(1);
    form.converse([&] {
        form.user.act([&] { MoveMouse(CenterOf(label)); });
        ASSERT_TRUE(WaitUntil([&] { return ShownHint(label) != nullptr; }));
        const RECT hint = ScreenRectOf(ShownHint(label));
        SaveScreenshot(ShownHint(label), "long_hint.bmp");
        EXPECT_EQ(hint.bottom, ScreenRectOf(label).top);
        EXPECT_LE(hint.right - hint.left, 200);
        EXPECT_GT(hint.bottom - hint.top, 30) << "on several lines";
        form.user.press({VK_RETURN});
    });
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

TEST(Images, AreStretchedGreyedOrTransparentAsTheirFieldsSay) {
    WriteFile("q24.bmp", QuartersFile(24));
    WriteFile("spot.bmp", BitmapFileOf(24, 16, 16, [](int x, int y) {
                  return x >= 4 && x < 12 && y >= 4 && y < 12 ? kRed : kWhite;
              }));
    WriteFile("q4.bmp", QuartersFile(4));
    ShownPanel form(R"(color 13 "Grey" text=0,0,0 back=128,128,128
color 14 "Magenta" text=0,0,0 back=255,0,255
panel P size=40x3 color=13
  image 0,0 size=4x2 value="--------q24.bmp" fit=image
  image 0,5 size=2x1 value="--------q24.bmp" protection=greyed
  image 0,8 size=2x1 value="--------spot.bmp" color=10
  image 0,11 size=2x1 value="--------q4.bmp" border=dynamic color=14
end)");
    const Picture picture = Displayed(form);
    picture.save("looks.bmp");
    EXPECT_EQ(Bounds(picture, kBlue, {0, 0, 32, 32}), "16,0 to 32,16") << "stretched";
    EXPECT_EQ(Bounds(picture, kGreen, {0, 0, 32, 32}), "16,16 to 32,32");

    // Every other pixel keeps its colour.
    const Picture greyed(Picture::ofClient(form.frame()));
    int red = 0, grey = 0;
    for (int y = 0; y < 8; ++y) {
        for (int x = 40; x < 48; ++x) {
            red += greyed.at(x, y) == kRed;
            grey += greyed.at(x, y) == ::GetSysColor(COLOR_GRAYTEXT);
        }
    }
    EXPECT_EQ(red, 32);
    EXPECT_EQ(grey, 32);

    EXPECT_EQ(picture.at(64 + 8, 8), kRed);
    EXPECT_EQ(picture.at(64 + 1, 1), RGB(128, 128, 128)) << "white lets the panel's colour show";

    // The colour of the first pixel stored, at the bottom left, is the image's background, and takes the
    // field's.
    EXPECT_EQ(picture.at(88 + 1, 14), RGB(255, 0, 255));
    EXPECT_EQ(picture.at(88 + 1, 1), kRed);
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

/// Whether the runtime had the window painted again when a palette was realized by `changing`.
bool RepaintsWhenPaletteChanges(HWND window, HWND changing) {
    ::ValidateRect(window, nullptr);
    ::SendMessageA(window, WM_PALETTECHANGED, reinterpret_cast<WPARAM>(changing), 0);
    return ::GetUpdateRect(window, nullptr, FALSE);
}

TEST(Images, ThatUseAPaletteArePaintedAgainWhenAnotherProgramChangesIt) {
    WriteFile("q24.bmp", QuartersFile(24));
    ShownPanel form(R"(panel PLAIN size=20x3 window=main title=Plain
  text 0,0 "No image"
end
panel IMAGE size=20x3 row=10 column=200 window=dialog title=Image
  image 0,0 size=2x1 value="--------q24.bmp"
end)");
    form.display();
    const HWND plain = form.frame();
    // Another program's window, as far as the runtime can tell.
    const HWND other =
        ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    EXPECT_FALSE(RepaintsWhenPaletteChanges(plain, other)) << "no palette yet";

    form.open("IMAGE");
    form.display();
    EXPECT_TRUE(RepaintsWhenPaletteChanges(plain, other));
    EXPECT_TRUE(RepaintsWhenPaletteChanges(form.frame(), other));
    EXPECT_FALSE(RepaintsWhenPaletteChanges(plain, form.frame())) << "the runtime's own";
    ::DestroyWindow(other);
}

}  // namespace
}  // namespace runtime
