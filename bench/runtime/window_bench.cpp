#include "bench/support/measure.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/converse_block.h"
#include "tests/support/input.h"

namespace {

using namespace runtime;

constexpr int kRows = 25;
constexpr int kColumnsApart = 15;
constexpr int kControlColumns = 12;

/// A column of the panel: its statement, and the same control as it is made by hand.
struct ControlColumn {
    const char* keyword;
    const char* properties;
    const char* className;
    const char* text;
    DWORD style;
};

constexpr ControlColumn kColumns[] = {
    {"edit", "length=8 value=Text", "EDIT", "Text", ES_AUTOHSCROLL},
    {"edit", "length=8 value=More", "EDIT", "More", ES_AUTOHSCROLL},
    {"check", "\"Check\"", "BUTTON", "Check", BS_CHECKBOX},
    {"button", "\"Push\"", "BUTTON", "Push", BS_PUSHBUTTON},
};

std::string PanelSource() {
    std::string source = "panel LARGE size=60x25 row=20 column=20 window=dialog title=Large\n";
    for (int column = 0; const ControlColumn& kind : kColumns) {
        for (int row = 0; row < kRows; ++row) {
            source += std::string(kind.keyword) + ' ' + std::to_string(row) + ',' + std::to_string(column) +
                      ' ' + kind.properties + " size=" + std::to_string(kControlColumns) + "x1\n";
        }
        column += kColumnsApart;
    }
    return source + R"(end
color 11 "Warning" text=192,0,0 back=255,255,0
font 1 "Arial" cell=8x16 bold
menu MAIN
  item 1 "Exit"
end
panel SMALL size=40x10 window=main title=Small menu=MAIN status-bar keys=Enter
  text 1,1 "Name" font=1
  entry 1,10 length=8 color=11
  edit 3,10 length=8 color=11 font=1
  combo 5,10 length=3 items=one,two
  button 7,10 "Done"
end)";
}

void OpenAndConverse(const char* panel, WaitMode wait, std::uint8_t seconds = 0) {
    support::ConverseBlock block{.control{.panelName = panel, .wait = wait, .timeoutSeconds = seconds},
                                 .options{.open = OpenOption::OpenWindow}};
    support::Require(support::LinkedRuntime().call(FunctionCode::ConversePanel, &block) == 0, "converse");
}

void CloseWindow() {
    support::LinkedRuntime().call(FunctionCode::CloseWindow);
}

void ShowHandWrittenWindow() {
    RECT frame{40, 80, 40 + 60 * kDefaultCellWidth, 80 + kRows * kDefaultCellHeight};
    ::AdjustWindowRectEx(&frame, WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
    const HWND window = ::CreateWindowExA(WS_EX_DLGMODALFRAME, "ByHand", "Large", WS_CAPTION | WS_SYSMENU,
                                          frame.left, frame.top, frame.right - frame.left,
                                          frame.bottom - frame.top, nullptr, nullptr, nullptr, nullptr);
    for (int column = 0; const ControlColumn& kind : kColumns) {
        for (int row = 0; row < kRows; ++row) {
            const HWND control = ::CreateWindowExA(
                0, kind.className, kind.text, WS_CHILD | WS_VISIBLE | kind.style, column * kDefaultCellWidth,
                row * kDefaultCellHeight, kControlColumns * kDefaultCellWidth, kDefaultCellHeight, window,
                nullptr, nullptr, nullptr);
            ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(SYSTEM_FONT)),
                           FALSE);
        }
        column += kColumnsApart;
    }
    ::ShowWindow(window, SW_SHOWNORMAL);
    support::PumpMessages();
    ::DestroyWindow(window);
}

void CompareOpening() {
    const WNDCLASSA byHand{.lpfnWndProc = ::DefWindowProcA,
                           .hbrBackground = ::GetSysColorBrush(COLOR_WINDOW),
                           .lpszClassName = "ByHand"};
    ::RegisterClassA(&byHand);
    const auto showPanel = [] {
        OpenAndConverse("LARGE", WaitMode::NoInput);
        CloseWindow();
    };
    bench::CompareTimes("show 100 controls: panel / by hand", 1.3, showPanel, ShowHandWrittenWindow);
}

void MeasureWaiting() {
    OpenAndConverse("SMALL", WaitMode::TimeoutPerWait, 1);
    bench::MeasureProcessorShare("processor time of a waiting conversation", 0.01, [] {
        support::ConverseBlock block{.control{.wait = WaitMode::TimeoutPerWait, .timeoutSeconds = 10}};
        support::LinkedRuntime().call(FunctionCode::GetInput, &block);
    });
    CloseWindow();
}

void MeasureGrowth() {
    const auto round = [] {
        OpenAndConverse("SMALL", WaitMode::Poll);
        CloseWindow();
    };
    bench::MeasureHandleGrowth("handles over 1,000 x open, converse, close", 1000, round);
    bench::MeasureMemoryGrowth("memory over 1,000 x open, converse, close", 1000, round);
}

}  // namespace

int main() {
    support::LinkedRuntime().setOptions("PLDCHK=1");
    support::CompilePanels(support::LinkedRuntime(), PanelSource());
    CompareOpening();
    MeasureWaiting();
    MeasureGrowth();
    support::LinkedRuntime().call(FunctionCode::EndSession);
}
