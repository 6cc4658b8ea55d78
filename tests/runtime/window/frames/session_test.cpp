#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/panel_file_client.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kPanels[] = R"(
panel FIRST size=30x8 row=20 column=20 window=main title=First keys=Enter status-bar
  edit 1,1 length=5
end
panel SECOND size=30x8 row=20 column=200 window=dialog title=Second keys=Enter
  entry 1,1 length=5
end)";

std::string PanelClassName() {
    const DWORD id = ::GetCurrentProcessId();
    std::array<char, 12> name{};
    std::snprintf(name.data(), name.size(), "PLD%08X", __builtin_bswap32(id));
    return name.data();
}

bool HasPanelClass(HMODULE module) {
    WNDCLASSA description{};
    return ::GetClassInfoA(module, PanelClassName().c_str(), &description);
}

void ExpectTypingToWork(ShownPanel& form, const std::string& text) {
    EXPECT_EQ(form.converse([&] { form.user.type(text + '\r'); }), key::kEnter);
    EXPECT_EQ(form.values(), text);
}

TEST(Session, EndsWithNoWindowOrClassLeftAndANewOneWorks) {
    ShownPanel form(kPanels);
    form.display();
    form.open("SECOND");
    ExpectTypingToWork(form, "older");
    EXPECT_TRUE(HasPanelClass(form.library.module()));

    ::PostQuitMessage(0);
    EXPECT_EQ(form.library.call(FunctionCode::EndSession), 0);
    EXPECT_EQ(::FindWindowA(PanelClassName().c_str(), nullptr), nullptr);
    EXPECT_FALSE(HasPanelClass(form.library.module()));
    MSG message{};
    EXPECT_FALSE(::PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));

    ASSERT_EQ(support::OpenPanelFile(form.library, "test.pan"), 0);
    form.open("FIRST");
    ExpectTypingToWork(form, "newer");
}

TEST(Session, TwoLibrariesInOneProcessKeepTheirWindowsApart) {
    ASSERT_TRUE(::CopyFileA(support::BuildPath("dist/pld.dll").c_str(), "other.dll", FALSE));
    ShownPanel one(kPanels);
    one.display();
    one.library.call(FunctionCode::CloseFile);
    {
        ShownPanel other(kPanels, "", "./other.dll");
        other.open("SECOND");
        ExpectTypingToWork(other, "other");
        EXPECT_NE(::GetClassLongA(other.frame(), GCL_WNDPROC), ::GetClassLongA(one.frame(), GCL_WNDPROC));
    }
    one.library.callWithName(FunctionCode::ActivateWindow, "FIRST");
    ExpectTypingToWork(one, "first");
}

DWORD WINAPI Windows3() {
    return MAKEWORD(3, 51);
}

TEST(Session, BeforeWindows4ControlsAreHandedToThe3DLibrary) {
    const support::ShippedLibrary standIn(support::BuildPath("tests/ctl3d32.dll"));
    const auto registeredModule = standIn.entry<HINSTANCE()>("RegisteredModule");
    const support::ShippedLibrary runtime("pld.dll");
    {
        const support::ImportPatch version(runtime.module(), "GetVersion", Windows3);
        ShownPanel form(R"(panel P size=30x8 window=dialog keys=Enter 3d
  edit 1,1 length=5 border=default
  combo 3,1 items=one,two length=3 border=default
  check 5,1 "Sure"
end)");
        const KeyCode key = form.converse([&] {
            form.user.type("older");
            form.user.click(form.controlOf(3));
            COMBOBOXINFO parts{.cbSize = sizeof parts};
            ::GetComboBoxInfo(form.controlOf(2), &parts);
            const RECT arrow = parts.rcButton;
            form.user.click(support::ScreenPoint(form.controlOf(2), (arrow.left + arrow.right) / 2,
                                                 (arrow.top + arrow.bottom) / 2));
            const int height = ::SendMessageA(parts.hwndList, LB_GETITEMHEIGHT, 0, 0);
            form.user.click(support::ScreenPoint(parts.hwndList, 12, height + height / 2));
            form.user.type("\r");
        });
        EXPECT_EQ(key, key::kEnter);
        EXPECT_EQ(form.values(), "oldertwoY");
        EXPECT_EQ(registeredModule(), runtime.module());
        for (const FieldId field : {1, 2, 3}) {
            EXPECT_NE(::GetPropA(form.controlOf(field), "Subclassed3D"), nullptr) << field;
        }
    }
    EXPECT_EQ(registeredModule(), nullptr);

    const ShownPanel newer(kPanels);
    EXPECT_EQ(registeredModule(), nullptr);
}

}  // namespace
}  // namespace runtime
