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
