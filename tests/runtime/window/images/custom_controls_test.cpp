#include <gtest/gtest.h>

#include "tests/runtime/window/drawing/pixels.h"
#include "tests/runtime/window/images/bitmap_writer.h"

namespace runtime {
namespace {

using namespace support;

#pragma pack(push, 1)
/// What the stand-in control library takes: a field's id and a command.
struct PropertyBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[2]{sizeof lengths, sizeof fieldId + sizeof command};
    std::int16_t fieldId;
    common::PaddedText<16> command{""};
};
#pragma pack(pop)

std::string Log(const char* name) {
    char log[4096]{};
    ::GetEnvironmentVariableA(name, log, sizeof log);
    return log;
}

TEST(CustomControls, OneLibraryServesBothFieldsTakesTheirBlocksRaisesEventsAndGoesAtTheEnd) {
    ::SetEnvironmentVariableA("CONTROL_LOG", nullptr);
    {
        ShownPanel form(R"(panel P size=40x8 keys=Enter
  image 0,0 type=control size=10x2 value="--------grid.tst    first"
  image 3,0 type=control size=10x2 value="--------chart.TsT   second"
  image 6,0 type=control size=10x1 value="--------bad.t/t     third"
end)");
        form.display();
        const HWND first = form.controlOf(1), second = form.controlOf(2);
        ASSERT_TRUE(first && second);
        EXPECT_EQ(TextOf(first), "first");
        EXPECT_EQ(form.controlOf(3), nullptr) << "a name that could lead elsewhere loads nothing";

        PropertyBlock set{.fieldId = 2, .command{"TEXTchanged"}};
        EXPECT_EQ(form.library.call(FunctionCode::SetControlProperty, &set), 0);
        PropertyBlock get{.fieldId = 2};
        EXPECT_EQ(form.library.call(FunctionCode::GetControlProperty, &get), 0);
        EXPECT_EQ(get.command.trimmed(), "changed");
        PropertyBlock unknown{.fieldId = 2, .command{"DANCE"}};
        EXPECT_EQ(form.library.call(FunctionCode::SetControlProperty, &unknown), 5) << "the library's answer";
        PropertyBlock noField{.fieldId = 9, .command{"TEXT"}};
        EXPECT_EQ(form.library.call(FunctionCode::SetControlProperty, &noField), 1);
        PropertyBlock plain{.fieldId = 3, .command{"TEXT"}};
        EXPECT_EQ(form.library.call(FunctionCode::SetControlProperty, &plain), 0) << "no control, no call";

        PropertyBlock raise{.fieldId = 1, .command{"RAISE"}};
        EXPECT_EQ(form.library.call(FunctionCode::SetControlProperty, &raise), 0);
        EXPECT_EQ(form.converse(), event::kControl);
        EXPECT_NE(::GetModuleHandleA("PLDTST32.DLL"), nullptr);
        EXPECT_EQ(form.library.call(FunctionCode::EndSession), 0);
        EXPECT_EQ(::GetModuleHandleA("PLDTST32.DLL"), nullptr);
    }
    // The stand-in asks for the values at creation. The event is offered to the library by the panel
    // window, and again by the conversation that it ends.
    EXPECT_EQ(Log("CONTROL_LOG"),
              "loaded\nnotice n1\ncreate grid.tst 1001 first\ncreate chart.TsT 1002 second\n"
              "put first\nput second\nset 2 TEXTchanged\nset 2 DANCE\nset 1 RAISE\nevent 99\nevent 99\n"
              "released\n");
}

TEST(CustomControls, PropertiesOfAFieldThatIsNoControlShowNothingAndCallNothing) {
    ::SetEnvironmentVariableA("CONTROL_LOG", nullptr);
    ShownPanel form(R"(panel P size=40x8 keys=Enter
  image 0,0 type=control size=10x2 value="--------grid.tst    first"
  edit 3,0 length=8 value="plain"
end)");
    PropertyBlock plain{.fieldId = 2, .command{"TEXT"}};
    EXPECT_EQ(form.library.call(FunctionCode::SetControlProperty, &plain), 0);
    EXPECT_EQ(form.library.call(FunctionCode::GetControlProperty, &plain), 0);
    EXPECT_EQ(form.controlOf(2), nullptr) << "not displayed before the panel is";
    EXPECT_EQ(Log("CONTROL_LOG"), "");
}

}  // namespace
}  // namespace runtime

namespace runtime {
namespace {

constexpr COLORREF kMagenta = RGB(255, 0, 255);
constexpr COLORREF kCyan = RGB(0, 255, 255);

TEST(CustomControls, KeepTheFocusWhenTheUserTurnsToTheirWindow) {
    ShownPanel form(R"(
panel LEFT size=30x8 row=20 column=20 window=main title=Left keys=Enter
  image 1,1 type=control size=10x2 value="--------grid.tst    first"
end
panel RIGHT size=30x8 row=20 column=300 window=main title=Right keys=Enter
  entry 1,1 length=5
end)");
    form.display();
    const HWND control = form.controlOf(1);
    ASSERT_NE(control, nullptr);
    form.open("RIGHT");
    form.control.switchReporting = SwitchReporting::On;
    ASSERT_EQ(form.converse([&] { form.user.click(control); }), event::kWindowSwitched);
    ASSERT_EQ(form.control.panelName.trimmed(), "LEFT");

    // The keys go to the control, but for those that the panel takes.
    HWND focus = nullptr;
    EXPECT_EQ(form.converse([&] {
        focus = form.user.focus();
        form.user.press({VK_RETURN});
    }),
              key::kEnter);
    EXPECT_EQ(focus, control);
}

TEST(ImageLibrary, DrawsOtherFormatsSharesThemByWholeNamesAndFreesThem) {
    ::SetEnvironmentVariableA("IMAGE_LOG", nullptr);
    const std::string one = "16 16 255 0 255", two = "16 16 0 255 255";
    WriteFile("one.img", common::AsBytes(one));
    WriteFile("two.img", common::AsBytes(two));
    {
        ShownPanel form(R"(panel P size=40x2
  image 0,0 size=2x1 value="--------one.img"
  image 0,3 size=2x1 value="--------one.img"
  image 0,6 size=2x1 value="--------one.im"
  image 0,9 size=2x1 value="--------two.img"
end)",
                        "PLDIMA=2");
        const Picture picture = Displayed(form);
        EXPECT_EQ(picture.at(8, 8), kMagenta);
        EXPECT_EQ(picture.at(24 + 8, 8), kMagenta);
        EXPECT_NE(picture.at(48 + 8, 8), kMagenta) << "a name that begins another's is another";
        EXPECT_EQ(picture.at(72 + 8, 8), kCyan);
    }
    // With room for two images, each new one takes the place of the one in turn, which is freed (3) first
    // when the library made it. Loading the four fields: one.img, none for the missing one.im, and
    // two.img in place of one.img. Painting them: one.img in place of one.im, drawn twice; one.im in place
    // of two.img; two.img in place of one.img, drawn. The end frees two.img.
    EXPECT_EQ(Log("IMAGE_LOG"),
              "1\n3\n1\n"
              "1\n2\n2\n3\n3\n1\n2\n"
              "3\n");
}

}  // namespace
}  // namespace runtime
