// The editor's library draws check boxes on a device through the form printer's library, which it loads by
// name at its first need.
#include <gtest/gtest.h>

#include "tests/runtime/support/panel_source.h"
#include "tests/runtime/window/support/memory_page.h"
#include "tests/support/converse_block.h"
#include "tests/support/files.h"
#include "tests/support/runtime_client.h"

namespace {

using namespace support;

constexpr char kForm[] = R"(
panel FORM size=40x6
  check 1,1 "Paid" value=Y
end)";

void ShowForm(const RuntimeClient& library) {
    CompilePanels(library, kForm);
    ConverseBlock block;
    block.control.panelName = FirstPanelName(kForm);
    block.options.open = runtime::OpenOption::OpenWindow;
    block.control.wait = runtime::WaitMode::NoInput;
    ASSERT_EQ(library.call(runtime::FunctionCode::ConversePanel, &block), 0);
}

TEST(EditorBinding, DrawsThroughTheFormPrinterLibrary) {
    const ShippedRuntime editor("pld");
    ShowForm(editor);
    const MemoryPage page;
    page.paint(editor);
    const Picture picture = page.picture();
    picture.save("form.bmp");
    EXPECT_EQ(picture.boundsOf(RGB(0, 0, 0), {0, 0, 12, 60}).left, 8) << "the mark's frame, from vmt.dll";
    EXPECT_NE(::GetModuleHandleA("vmt.dll"), nullptr);
}

TEST(EditorBinding, UnderThePrefixOfTheFormEditionSeeksItsLibrary) {
    const ShippedRuntime editor("pld");
    editor.callWithName(runtime::FunctionCode::SetRuntimePrefix, "VME");
    ShowForm(editor);
    const MemoryPage page;
    page.paint(editor);
    EXPECT_EQ(page.picture().boundsOf(RGB(0, 0, 0), {0, 0, 12, 60}).right, 0) << "no vme.dll, so no mark";
    EXPECT_EQ(::GetModuleHandleA("vmt.dll"), nullptr);
}

TEST(EditorBinding, ALibraryWithoutTheEntriesLeavesNoFileOpen) {
    ASSERT_TRUE(::CopyFileA(BuildPath("dist/zlwind32.dll").c_str(), "vmt.dll", FALSE));
    ASSERT_TRUE(::CopyFileA(BuildPath("dist/ron.bmp").c_str(), "ron.bmp", FALSE));
    const ShippedRuntime editor("pld");
    CompilePanels(editor, R"(
panel FORM size=40x6
  radio 1,1 "On" value=Y
end)");
    ConverseBlock block;
    block.control.panelName = "FORM";
    block.options.open = runtime::OpenOption::OpenWindow;
    block.control.wait = runtime::WaitMode::NoInput;
    ASSERT_EQ(editor.call(runtime::FunctionCode::ConversePanel, &block), 0);
    const MemoryPage page;
    page.paint(editor);
    EXPECT_TRUE(::DeleteFileA("ron.bmp")) << "the button's bitmap was closed again";
}

}  // namespace
