// A page printed from a panel, against a plain program that draws the same with the system's calls: a
// font made for each item, and the bitmap read from its file for each page.
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/support/measure.h"
#include "common/gdi_handles.h"
#include "panelcompiler/compiler.h"
#include "printer/entry/printer_entry.h"
#include "printer/job/print_block.h"
#include "runtime/core/converse/converse_block.h"
#include "tests/printer/support/postscript.h"
#include "tests/support/bitmap_file.h"
#include "tests/support/files.h"
#include "tests/support/require.h"

namespace {

constexpr int kPagesPerRound = 20;

constexpr char kForm[] = R"(
panel FORM size=70x30
  text  1,2 "INVOICE"
  line  3,2 width=60
  group 5,2 "" size=40x4 border=default
    check 6,4 "Paid" offset=0
  end
  entry 10,2 name=AMOUNT numeric picture="Z,ZZ9.99-" offset=1
  entry 11,2 name=COUNT numeric picture=ZZ9 offset=7
  entry 12,2 name=NOTE length=20 offset=10
  image 15,2 value="--------LOGO.PCX" size=8x3
end)";

#pragma pack(push, 1)
struct PageBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[10]{sizeof lengths,  sizeof record,  sizeof control,
                              sizeof position, sizeof options, sizeof values};
    runtime::ConverseRecord record{};
    runtime::PanelControlRecord control{};
    runtime::ConversePosition position{};
    runtime::ConverseOptions options{};
    char values[30] = "Y123456007A note for the page";
};
#pragma pack(pop)

int Call(std::int16_t code, void* block) {
    return printer::CallPrinter(&code, block);
}

void PutLogo() {
    support::PutFile("LOGO.bmp", support::SolidBitmapFile(16, 16, 0x80, 0x80, 0x80));
}

HDC PrinterContext(const std::string& name) {
    return ::CreateDCA(nullptr, name.c_str(), nullptr, nullptr);
}

/// What the printer draws for the form, written as a plain program would.
void DrawPlainPage(HDC context) {
    const int ppi = ::GetDeviceCaps(context, LOGPIXELSY);
    const auto units = [ppi](int pixels) { return pixels * ppi / 96; };
    ::StartPage(context);
    const auto text = [&](int row, int column, const char* words) {
        LOGFONTA logical{.lfHeight = -units(13), .lfWidth = units(8), .lfWeight = FW_BOLD};
        std::strcpy(logical.lfFaceName, "Arial");
        const common::Font font(::CreateFontIndirectA(&logical));
        const auto selected = common::Select(context, font.get());
        RECT rect{units(column * 8), units(row * 16), units(column * 8 + 400), units(row * 16 + 16)};
        ::SetBkMode(context, TRANSPARENT);
        ::DrawTextA(context, words, -1, &rect, DT_SINGLELINE | DT_BOTTOM | DT_NOPREFIX);
    };
    ::MoveToEx(context, units(16), units(48), nullptr);
    ::LineTo(context, units(496), units(48));
    const RECT frame{units(12), units(72), units(340), units(152)};
    ::FrameRect(context, &frame, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    text(1, 2, "INVOICE");
    text(6, 6, "Paid");
    text(10, 2, "1,234.56");
    text(11, 2, "7");
    text(12, 2, "A note for the page");
    const std::string bitmap = support::FileContents("LOGO.bmp");
    const auto* const info = reinterpret_cast<const BITMAPINFO*>(bitmap.data() + sizeof(BITMAPFILEHEADER));
    ::StretchDIBits(context, units(16), units(240), units(64), units(48), 0, 0, 16, 16, bitmap.data() + 54,
                    info, DIB_RGB_COLORS, SRCCOPY);
    ::EndPage(context);
}

}  // namespace

int main() {
    PutLogo();
    const support::PostScriptPrinter device;
    printer::InitBlock init{.runtime = 'b'};
    support::Require(Call(4, &init) == 0, "bind the printer's runtime");
    runtime::ShortBlock block{};
    Call(5, &block);
    const auto entry = [](const std::int16_t* code, void* parameters) {
        return printer::CallPrinter(code, parameters);
    };
    support::Require(panelcompiler::CompilePanels(entry, {{"form", kForm}}, "form.pan").empty(),
                     "compile the form");
    Call(printer::kLeaveRedirectMode, &block);

    // Both draw onto the printer's context, which spools to a file.
    printer::PrintBlock job{};
    job.mode = printer::PrinterMode::CallersContext;
    job.context = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(PrinterContext(device.name())));
    support::Require(Call(6, &job) == 0, "open the printer");
    PageBlock page;
    page.control.panelName = "FORM";
    const auto printPages = [&](int pages) {
        for (int count = 0; count < pages; ++count) support::Require(Call(1, &page) == 0, "print a page");
    };

    const common::CreatedDC plain(PrinterContext(device.name()));
    DOCINFOA document{.cbSize = sizeof document, .lpszDocName = "Plain"};
    ::StartDocA(plain.get(), &document);
    bench::CompareTimes(
        "a page of a form, to a plain program's", 1.5, [&] { printPages(kPagesPerRound); },
        [&] {
            for (int count = 0; count < kPagesPerRound; ++count) DrawPlainPage(plain.get());
        });
    ::EndDoc(plain.get());

    bench::MeasureMemoryGrowth("memory over 1,000 pages", 1000, [&] { printPages(1); });
    bench::MeasureHandleGrowth("handles over 1,000 pages", 1000, [&] { printPages(1); });
    Call(2, &block);
}
