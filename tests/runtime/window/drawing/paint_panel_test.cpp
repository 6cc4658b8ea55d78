#include "tests/runtime/window/drawing/pixels.h"
#include "tests/runtime/window/support/memory_page.h"
#include "tests/support/import_patch.h"

namespace runtime {
namespace {

using namespace support;

const std::string kForm = kColors + R"(
panel P size=40x10 keys=Enter color=12
  text  1,2 "HHH" width=10 color=11
  entry 3,2 length=5 width=10 border=default
  edit  6,2 length=5
  check 8,2 "~Urgent"
end)";

TEST(PaintPanel, DrawsOnTheDeviceAndLeavesTheWindowAbleToConverse) {
    ShownPanel form(kForm);
    const WindowBlock before = form.windowRecord();
    const MemoryPage page;
    form.setValues("HH");
    page.paint(form.library);

    const Picture picture = page.picture();
    picture.save("page.bmp");
    EXPECT_EQ(Bounds(picture, kBlue, page.kArea), "16,16 to 96,32");
    EXPECT_GT(picture.count(kRed), 0);
    EXPECT_EQ(Bounds(picture, kBlack, {0, 40, 200, 90}), "16,48 to 96,72");
    EXPECT_EQ(Bounds(picture, kWhite, {0, 40, 200, 90}), "17,49 to 95,71");
    EXPECT_EQ(picture.count(kGreen), 0) << "the panel's colour is not printed";
    const WindowBlock after = form.windowRecord();
    EXPECT_TRUE(std::ranges::equal(common::BytesOf(before), common::BytesOf(after)));

    EXPECT_EQ(form.converse([&] { form.user.type("ab\tcd\r"); }), key::kEnter);
    EXPECT_EQ(form.values().substr(0, 10), "ab   cd   ");

    // Painting leaves a window that has been shown as it was, too.
    form.record = {};
    page.paint(form.library);
    EXPECT_EQ(form.converse([&] { form.user.type("\t\t \r"); }), key::kEnter);
    EXPECT_EQ(form.values(), "ab   cd   Y");
}

TEST(PaintPanel, TakesTheOriginOnlyWithTheSecondContext) {
    ShownPanel form(kForm);
    const MemoryPage page;
    const struct {
        display::PaintBlock block;
        const char* text;
    } cases[] = {
        {{.startedContext = page.handle(), .hasOrigin = 1, .row = 3, .column = 10}, "96,64 to 176,80"},
        {{.startedContext = page.handle(), .row = 3, .column = 10}, "16,16 to 96,32"},
        {{.context = page.handle(), .hasOrigin = 1, .row = 3, .column = 10}, "16,16 to 96,32"},
        {{}, "0,0 to 0,0"},
    };
    for (auto [block, text] : cases) {
        page.clear();
        const std::uint32_t first = block.context;
        form.library.call(FunctionCode::PaintPanel, &block);
        EXPECT_EQ(+block.context, first);
        EXPECT_EQ(Bounds(page.picture(), kBlue, page.kArea), text);
    }
    EXPECT_EQ(Bounds(Displayed(form), kBlue, {0, 0, 320, 160}), "16,16 to 96,32");
}

/// The pixels of a caption's colour that one band of rows has and the other, of the same height, lacks.
std::vector<POINT> ExtraPixels(const Picture& picture, COLORREF color, const RECT& band, int otherTop) {
    std::vector<POINT> extra;
    for (int y = band.top; y < band.bottom; ++y) {
        for (int x = band.left; x < band.right; ++x) {
            const bool here = picture.at(x, y) == color;
            const bool there = picture.at(x, y - band.top + otherTop) == color;
            if (here != there) extra.push_back({x, here ? y : -y});
        }
    }
    return extra;
}

TEST(PaintPanel, ACaptionShowsItsMnemonicAsItsControlDoes) {
    ShownPanel form(kColors + R"(
panel P size=40x10 keys=Enter
  check 1,2 "~Urgent" color=11
  check 3,2 "Urgent" color=11
  check 5,2 "Salt & pepper" color=11
  text  7,2 "Salt & pepper" color=11
end)");
    const MemoryPage page;
    page.paint(form.library);
    const Picture picture = page.picture();
    picture.save("captions.bmp");

    // Rows of 16 pixels; the marked letter is underlined, and nothing else changes.
    const RECT marked{0, 16, 320, 32};
    const RECT plain = picture.boundsOf(kRed, {0, 48, 320, 64});
    ASSERT_GT(plain.right, plain.left);
    const std::vector<POINT> underline = ExtraPixels(picture, kRed, marked, 48);
    ASSERT_FALSE(underline.empty());
    for (const POINT pixel : underline) {
        EXPECT_EQ(pixel.y, underline.front().y) << "at " << pixel.x << ',' << pixel.y;
        // The line spans the letter's whole advance, which begins a little before its ink.
        EXPECT_GE(pixel.x, plain.left - 2);
        EXPECT_LT(pixel.x, plain.left + (plain.right - plain.left) / 4) << "under the U only";
    }

    // An ampersand that stands alone shows as itself, as in a text that is drawn as it stands.
    const RECT caption = picture.boundsOf(kRed, {0, 80, 320, 96});
    const RECT text = picture.boundsOf(kRed, {0, 112, 320, 128});
    ASSERT_EQ(caption.right - caption.left, text.right - text.left);
    ASSERT_EQ(caption.bottom - caption.top, text.bottom - text.top);
    for (int y = 0; y < caption.bottom - caption.top; ++y) {
        for (int x = 0; x < caption.right - caption.left; ++x) {
            ASSERT_EQ(picture.at(caption.left + x, caption.top + y) == kRed,
                      picture.at(text.left + x, text.top + y) == kRed)
                << "at " << x << ',' << y;
        }
    }
}

HDC finePage;

int WINAPI ThreeTimesFiner(HDC context, int index) {
    const bool asksResolution = context == finePage && (index == LOGPIXELSX || index == LOGPIXELSY);
    return asksResolution ? 288 : ::GetDeviceCaps(context, index);
}

TEST(PaintPanel, ScalesToTheDeviceAndKeepsToItsMarginsAndItsClipping) {
    ShownPanel form(kForm);
    const MemoryPage page;
    finePage = page.context();
    const ImportPatch patch(form.library.module(), "GetDeviceCaps", ThreeTimesFiner);
    ::SetViewportOrgEx(page.context(), 10, 20, nullptr);
    ::IntersectClipRect(page.context(), 0, 0, 250, 380);
    page.paint(form.library);
    ::SetViewportOrgEx(page.context(), 0, 0, nullptr);

    const Picture picture = page.picture();
    picture.save("fine_page.bmp");
    EXPECT_EQ(Bounds(picture, kBlue, page.kArea), "58,68 to 260,116");
    const RECT letters = picture.boundsOf(kRed, page.kArea);
    const RECT onScreen = Displayed(form).boundsOf(kRed, {0, 0, 320, 40});
    EXPECT_NEAR(letters.right - letters.left, 3 * (onScreen.right - onScreen.left), 20);
    EXPECT_EQ(Bounds(picture, kBlack, {200, 130, 201, 200}), "200,163 to 201,166") << "the top border";
}

}  // namespace
}  // namespace runtime
