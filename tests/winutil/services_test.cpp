#include <windows.h>

#include <commdlg.h>

#include <future>

#include "tests/support/wait.h"
#include "tests/winutil/support/application.h"
#include "winutil/base/library.h"
#include "winutil/system/dialogs.h"
#include "winutil/system/low_level.h"
#include "winutil/system/running_tasks.h"
#include "winutil/system/shell.h"
#include "winutil/system/system_info.h"
#include "winutil/system/text_printing.h"

namespace winutil {
namespace {

/// Runs `call`, which must show a dialog with this title, and presses a button of it.
int AnswerDialog(const char* title, int button, const std::function<int()>& call) {
    auto user = std::async(std::launch::async, [&] {
        HWND dialog = nullptr;
        return support::WaitUntil(
                   [&] { return ::IsWindowVisible(dialog = ::FindWindowA("#32770", title)); }) &&
               support::WaitUntil([&] { return !::PostMessageA(dialog, WM_COMMAND, button, 0); });
    });
    const int answer = call();
    EXPECT_TRUE(user.get()) << title;
    return answer;
}

TEST(WinUtilServices, TheFileDialogFillsTheBlock) {
    PutFile("data/other.txt", "");
    OfnBlock block{.mode = FileDialogMode{'c'},
                   .initialDirectory{"data"},
                   .filter{"Text\0*.txt"},
                   .defaultExtension{"txt"},
                   .file{"new"}};
    const auto ask = [&] { return ZL_EX(ofnGetFileName)(&block); };
    EXPECT_EQ(AnswerDialog("Create As", IDOK, ask), 1);
    EXPECT_EQ(block.result, 1);
    EXPECT_TRUE(std::string_view(block.file.data()).ends_with("\\data\\new.txt")) << block.file.data();
    EXPECT_STREQ(block.fileTitle.data(), "new.txt");
    EXPECT_TRUE(FileExists("data")) << "the current directory changed";

    block = {.result = 1, .mode = FileDialogMode{'o'}, .title{"Pick one"}};
    EXPECT_EQ(AnswerDialog("Pick one", IDCANCEL, ask), 0);
    block = {.result = 1, .mode = FileDialogMode{'x'}};
    EXPECT_EQ(ask(), 0);
    EXPECT_EQ(block.result, 0);
}

TEST(WinUtilServices, ColorAndFontDialogsStartFromTheCallersChoice) {
    COLORREF color = RGB(255, 0, 0);
    EXPECT_EQ(AnswerDialog("Color", IDOK, [&] { return ZL_EX(zlChooseColor)(&color, CC_RGBINIT); }), 1);
    EXPECT_EQ(color, RGB(255, 0, 0));

    TextItem face{"liberation sans"};
    std::int32_t points = 12, weight = FW_BOLD;
    BYTE italic = 0, underline = 1, strikeOut = 0;
    const auto ask = [&] {
        return ZL_EX(zlChooseFont)(face.data(), &points, &weight, &italic, &underline, &strikeOut);
    };
    EXPECT_EQ(AnswerDialog("Font", IDOK, ask), 1);
    EXPECT_STREQ(face.data(), "Liberation Sans");
    EXPECT_EQ(std::tuple(points, weight, italic, underline, strikeOut), std::tuple(12, FW_BOLD, 0, 1, 0));
}

/// A printer that has room for three lines, and writes down what it is told.
struct PaperTrail {
    static inline std::string text;
    static inline int lineHeight = 0;
    static inline bool jams = false;

    static BOOL WINAPI choose(PRINTDLGA* request) {
        if (!(request->Flags & PD_RETURNDEFAULT)) return FALSE;
        request->hDC = ::CreateCompatibleDC(nullptr);
        TEXTMETRICA metrics{};
        ::GetTextMetricsA(request->hDC, &metrics);
        lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
        return TRUE;
    }
    static int WINAPI height(HDC, int) { return 4 * lineHeight; }
    static int WINAPI start(HDC, const DOCINFOA* document) { return note(document->lpszDocName); }
    static int WINAPI startPage(HDC) { return note("["); }
    static int WINAPI endPage(HDC) { return jams ? 0 : note("]"); }
    static int WINAPI end(HDC) { return note("end"); }
    static BOOL WINAPI write(HDC, int, int y, LPCSTR line, int length) {
        return note(std::to_string(y / lineHeight) + ':' + std::string(line, length) + '|');
    }
    static int note(const std::string& event) { return text.append(event).size(); }
};

TEST(WinUtilServices, ATextFileIsPrintedPageByPage) {
    const support::ImportPatch printer[] = {
        Divert("PrintDlgA", PaperTrail::choose), Divert("GetDeviceCaps", PaperTrail::height),
        Divert("StartDocA", PaperTrail::start),  Divert("StartPage", PaperTrail::startPage),
        Divert("TextOutA", PaperTrail::write),   Divert("EndPage", PaperTrail::endPage),
        Divert("EndDoc", PaperTrail::end)};
    const auto print = [](const char* path, int mode) {
        return Number(ZL_EX(WinPrintTextFile)(path, PrintMode{mode}, 4));
    };
    const std::string full(256, 'x');
    PutFile("text", "a\tb\r\n\r\n" + full + "\r\n" + full + "yz");

    EXPECT_EQ(print("missing", 0), 1);
    EXPECT_EQ(print("text", 1), 2);
    EXPECT_EQ(print("text", 0), 0);
    EXPECT_EQ(PaperTrail::text, "Print[1:a   b|2:|3:" + full + "|][1:" + full + "|2:yz|]end");
    PaperTrail::jams = true;
    EXPECT_EQ(print("text", 0), 5);
}

TEST(WinUtilServices, SmallServicesAnswerAsPromised) {
    TextItem text{};
    EXPECT_EQ(ZL_EX(zlIntToHex)(10, text.data()), 4);
    EXPECT_STREQ(text.data(), "0x0a");
    EXPECT_EQ(ZL_EX(zlIntToHex)(-1, text.data()), 10);
    EXPECT_EQ(ZL_EX(ZlAllocMem)(0), nullptr);
    void* block = ZL_EX(ZlAllocMem)(8);
    EXPECT_EQ(ZL(zlCallProcAddress1)([](void* first, void* second) { return first && !second ? 5 : 0; },
                                     block, nullptr),
              5);
    EXPECT_EQ(ZL_EX(ZlFreeMem)(block), 0);
    EXPECT_TRUE(ZL_EX(zlFreeLib)(ZL_EX(zlLoadLib)("zlpsapi.dll")));
    EXPECT_EQ(ZL(WriteLog)("nothing"), 1);

    DWORD totalVirtual = 0, freeVirtual = 0;
    ZL_EX(GetMemoryInfo)(nullptr, nullptr, nullptr, &totalVirtual, &freeVirtual);
    EXPECT_TRUE(freeVirtual > 0 && freeVirtual < totalVirtual);
    NetworkResult result{9};
    Shipped().entry<decltype(GetNetworkUserName)>("GetNetworkUserName")(&result, text.data());
    EXPECT_EQ(Number(result), 0);
    EXPECT_EQ(text.data(), std::string(std::getenv("USERNAME")));

    const AppWindow app;
    const HWND child = ::CreateWindowA("Edit", "", WS_CHILD, 0, 0, 9, 9, app.get(),
                                       reinterpret_cast<HMENU>(5), nullptr, nullptr);
    EXPECT_EQ(ZL(GetChildWindowByID)(app.get(), 5), child);
    EXPECT_EQ(ZL(GetChildWindowByClass)(app.get(), "eDIT"), child);
    EXPECT_EQ(ZL(GetChildWindowByClass)(app.get(), "Edi"), nullptr);
    EXPECT_TRUE(ZL(zlAllowSetFGWin)(::GetCurrentProcessId()));
}

TEST(WinUtilServices, ADocumentIsOpenedByItsProgram) {
    const std::string viewer = support::BuildPath("tests/winutil_child.exe");
    ::RegSetValueA(HKEY_CLASSES_ROOT, ".page", REG_SZ, "pagefile", 0);
    ::RegSetValueA(HKEY_CLASSES_ROOT, "pagefile\\shell\\open\\command", REG_SZ, ('"' + viewer + '"').c_str(),
                   0);
    PutFile("my.page", "");
    TextItem program{};
    EXPECT_EQ(ZL_EX(zlGetDefaultBrowser)(".\\missing.page", program.data()), 1);
    EXPECT_EQ(ZL(zlGetDefaultBrowser)(".\\my.page", program.data()), 0);
    EXPECT_EQ(program.data(), viewer);
    EXPECT_GT(reinterpret_cast<INT_PTR>(ZL(zlShellEx)(viewer.c_str(), "", SW_HIDE)), 32);
    EXPECT_TRUE(support::WaitUntil([] { return FileExists("path.txt"); }));
}

std::string helpRequests;

BOOL WINAPI NoteHelp(HWND, LPCSTR file, UINT command, ULONG_PTR keyword) {
    helpRequests +=
        file + (':' + std::to_string(command)) + (keyword ? reinterpret_cast<char*>(keyword) : "") + ' ';
    return TRUE;
}

TEST(WinUtilServices, HelpShowsContentsKeywordOrFinder) {
    const support::ImportPatch help = Divert("WinHelpA", NoteHelp);
    EXPECT_TRUE(ZL_EX(InvokeHelp)("a", "") && ZL_EX(InvokeHelp)("b", "word") && ZL_EX(zlWinHelp)("c"));
    EXPECT_EQ(helpRequests, "a:3 b:261word c:11 ");
}

}  // namespace
}  // namespace winutil
