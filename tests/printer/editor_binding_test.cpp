// The editor's library draws check boxes on a device through the form printer's library, which it loads by
// name at its first need.
#include <gtest/gtest.h>

#include "tests/runtime/support/panel_source.h"
#include "tests/runtime/window/images/bitmap_writer.h"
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

// Opens the window without waiting for input, so the test can go on and paint it. The assertion
// leaves only this function, not the test that called it.
void ShowPanel(const RuntimeClient& library, const char* source) {
    CompilePanels(library, source);
    ConverseBlock block;
    block.control.panelName = FirstPanelName(source);
    block.options.open = runtime::OpenOption::OpenWindow;
    block.control.wait = runtime::WaitMode::NoInput;
    ASSERT_EQ(library.call(runtime::FunctionCode::ConversePanel, &block), 0);
}

void ShowForm(const RuntimeClient& library) {
    ShowPanel(library, kForm);
}

TEST(EditorBinding, DrawsThroughTheFormPrinterLibrary) {
    const ShippedRuntime editor("pld");
    ShowForm(editor);
    const MemoryPage page;
    page.paint(editor);
    const Picture picture = page.picture();
    picture.save("form.bmp");
    // The search is kept to a strip 12 pixels wide that ends before the label. The next test finds
    // no black in it when the mark is missing.
    EXPECT_EQ(picture.boundsOf(RGB(0, 0, 0), {0, 0, 12, 60}).left, 8) << "the mark's frame, from vmt.dll";
    EXPECT_NE(::GetModuleHandleA("vmt.dll"), nullptr);
}

TEST(EditorBinding, UnderThePrefixOfTheFormEditionSeeksItsLibrary) {
    const ShippedRuntime editor("pld");
    // The prefix has to be set before the form is shown, because the library is sought at the
    // first drawing.
    editor.callWithName(runtime::FunctionCode::SetRuntimePrefix, "VME");
    ShowForm(editor);
    const MemoryPage page;
    page.paint(editor);
    // Bounds without a pixel of the colour have 0 as their right edge.
    EXPECT_EQ(page.picture().boundsOf(RGB(0, 0, 0), {0, 0, 12, 60}).right, 0) << "no vme.dll, so no mark";
    // This holds only if nothing else in the process keeps vmt.dll loaded.
    EXPECT_EQ(::GetModuleHandleA("vmt.dll"), nullptr);
}

constexpr char kButton[] = R"(
panel FORM size=40x6
  radio 1,1 "On" value=Y
end)";

/// A red "ron.bmp", which only the form printer's entry draws; the window layer's own button is black.
void PutRedButton() {
    WriteFile("ron.bmp", BitmapFileOf(24, 8, 8, [](int, int) { return RGB(255, 0, 0); }));
}

/// The folder of the form printer library that is loaded, in capitals.
std::string LoadedFormPrinterFolder() {
    // Without a loaded vmt.dll the module handle is null, and Windows then gives the path of the
    // program itself.
    std::string path(MAX_PATH, '\0');
    path.resize(::GetModuleFileNameA(::GetModuleHandleA("vmt.dll"), path.data(), MAX_PATH));
    // Cuts the file name and the backslash before it: "C:\T\VMT.DLL" leaves "C:\T".
    path.resize(path.find_last_of('\\') == std::string::npos ? 0 : path.find_last_of('\\'));
    ::CharUpperA(path.data());
    return path;
}

std::string CurrentFolder() {
    std::string folder(MAX_PATH, '\0');
    // The returned length leaves out the closing zero, so the string can be compared with the
    // folder taken from a module's path.
    folder.resize(::GetCurrentDirectoryA(MAX_PATH, folder.data()));
    ::CharUpperA(folder.data());
    return folder;
}

TEST(EditorBinding, ARadioButtonIsDrawnFromItsBitmapByTheFormPrinter) {
    PutRedButton();
    const ShippedRuntime editor("pld");
    ShowPanel(editor, kButton);
    const MemoryPage page;
    page.paint(editor);
    EXPECT_GT(page.picture().boundsOf(RGB(255, 0, 0), {0, 0, 40, 60}).right, 0) << "ron.bmp through vmt.dll";
    // Windows refuses to delete a file that is open without shared deletion, so the deletion shows
    // that the handle was given back.
    EXPECT_TRUE(::DeleteFileA("ron.bmp")) << "the button's bitmap was closed again";
}

TEST(EditorBinding, ALibraryWithoutTheEntriesLeavesNoFileOpen) {
    // The copy must be in place before the first drawing, as the name vmt.dll is looked up only
    // then. It loads, but has none of the drawing entries.
    ASSERT_TRUE(::CopyFileA(BuildPath("dist/zlwind32.dll").c_str(), "vmt.dll", FALSE));
    PutRedButton();
    const ShippedRuntime editor("pld");
    ShowPanel(editor, kButton);
    const MemoryPage page;
    page.paint(editor);
    // Without this check, a missing red button could also mean that no library was found at all.
    EXPECT_EQ(LoadedFormPrinterFolder(), CurrentFolder())
        << "the library of this folder, not the shipped one";
    EXPECT_EQ(page.picture().boundsOf(RGB(255, 0, 0), {0, 0, 40, 60}).right, 0) << "nothing drew the button";
    EXPECT_TRUE(::DeleteFileA("ron.bmp")) << "the button's bitmap was closed again";
}

}  // namespace
