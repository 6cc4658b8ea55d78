#include "winutil/system/processes.h"

#include <shobjidl.h>
#include <tlhelp32.h>

#include "common/environment.h"
#include "tests/support/child_process.h"
#include "tests/support/wait.h"
#include "tests/winutil/support/application.h"
#include "winutil/settings/registry.h"
#include "winutil/system/running_tasks.h"
#include "winutil/system/shared_memory.h"
#include "winutil/system/shell.h"
#include "winutil/system/system_info.h"

namespace winutil {
namespace {

void InstallChild(const std::string& path) {
    PutFile(path, FileContents(support::BuildPath("tests/winutil_child.exe")));
}

HWND AwaitChildWindow() {
    EXPECT_TRUE(support::WaitUntil([] { return ::FindWindowA(nullptr, "Child") != nullptr; }));
    return ::FindWindowA(nullptr, "Child");
}

OSVERSIONINFOA pretendedVersion;

BOOL WINAPI PretendVersion(OSVERSIONINFOA* version) {
    *version = pretendedVersion;
    return TRUE;
}

/// An older system: the one entry named here is missing, and process entries hold the whole path
/// of the program in capitals, as Windows 9x gives them.
struct OlderSystem {
    static inline std::string missingEntry;

    static BOOL WINAPI widen(BOOL found, PROCESSENTRY32* process) {
        std::string path = "C:\\PROGRAMS\\" + std::string(process->szExeFile);
        ::CharUpperA(path.data());
        path.resize(std::min(path.size(), sizeof process->szExeFile - 1));
        path.copy(process->szExeFile, path.size());
        process->szExeFile[path.size()] = '\0';
        return found;
    }
    static BOOL WINAPI first(HANDLE snapshot, PROCESSENTRY32* process) {
        return widen(::Process32First(snapshot, process), process);
    }
    static BOOL WINAPI next(HANDLE snapshot, PROCESSENTRY32* process) {
        return widen(::Process32Next(snapshot, process), process);
    }
    static FARPROC WINAPI find(HMODULE module, LPCSTR name) {
        const std::string_view wanted = IS_INTRESOURCE(name) ? "" : name;
        if (wanted == missingEntry) return nullptr;
        if (wanted == "Process32First") return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(first));
        if (wanted == "Process32Next") return reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(next));
        return ::GetProcAddress(module, name);
    }
};

TEST(WinUtilProcesses, AChildGetsTheDirectoryBeforeAWholeLongPath) {
    InstallChild("tools/tool.exe");
    const auto start = ZL_EX(StartProgram);
    const std::string path =
        "C:\\windows;C:\\" + std::string(200, 'a') + ";" + std::string(2000, ';') + "C:\\last";
    ::SetEnvironmentVariableA("PATH", path.c_str());
    DWORD id = 0, exitCode = 0;
    EXPECT_EQ(start("tool.exe", "", SW_HIDE, 1, &id), nullptr);
    const common::KernelHandle process(start("tool.exe", "tools", SW_HIDE, 1, &id));
    ::GetExitCodeProcess(process.get(), &exitCode);
    EXPECT_EQ(exitCode, 7u);
    EXPECT_EQ(id, ::GetProcessId(process.get()));
    EXPECT_EQ(FileContents("path.txt"), "tools;" + path);
    EXPECT_EQ(common::ReadEnvironment("PATH"), path);

    ::SetEnvironmentVariableA("PATH", nullptr);
    EXPECT_EQ(start("missing.exe", "tools", SW_HIDE, 1, &id), nullptr);
    EXPECT_EQ(::GetEnvironmentVariableA("PATH", nullptr, 0), 0u);
}

TEST(WinUtilProcesses, TheEndOfAChildIsPostedToTheAskingThread) {
    InstallChild("tool.exe");
    const auto ended = [] {
        MSG message{};
        return ::PeekMessageA(&message, nullptr, 2024, 2024, PM_REMOVE) != FALSE;
    };
    DWORD id = 0;
    common::KernelHandle process(ZL(StartProgram)("tool.exe hidden", "", SW_HIDE, 0x10000, &id));
    EXPECT_FALSE(ended());
    ASSERT_TRUE(ZL(TaskWaitForTerminate)(process.get()));
    process.reset();
    AwaitChildWindow();
    EXPECT_FALSE(ended());

    process = common::KernelHandle(::OpenProcess(PROCESS_TERMINATE, FALSE, id));
    EXPECT_TRUE(ZL(DestroyProcess)(process.get()));
    EXPECT_TRUE(support::WaitUntil(ended));
}

TEST(WinUtilProcesses, ARunningTaskIsFoundAndActivated) {
    InstallChild("Tool.exe");
    const auto isRunning = [](std::string name, BOOL activate) {
        return ZL_EX(zlIsTaskRunning)(name.data(), activate);
    };
    EXPECT_EQ(isRunning("tool.exe", TRUE), 0);
    const support::ChildProcess child("Tool.exe hidden");
    const HWND window = AwaitChildWindow();
    char name[] = "TOOL.EXE";
    EXPECT_EQ(ZL(zlIsTaskRunning)(name, FALSE), 1);
    EXPECT_STREQ(name, "tool.exe");
    EXPECT_EQ(MessageFrom("Program Already Running", [&] { isRunning(name, TRUE); }),
              "tool.exe is already running but is not visible");

    EXPECT_NE(ZL(ActivatePrevInstance)(0x7FFFFFF0), 0);
    EXPECT_EQ(ZL(ActivatePrevInstance)(::GetProcessId(child.handle())), 0);
    EXPECT_TRUE(::IsWindowVisible(window));
    ::ShowWindow(window, SW_MINIMIZE);
    ASSERT_TRUE(support::WaitUntil([&] { return ::IsIconic(window); }));
    EXPECT_EQ(isRunning(name, FALSE), 1);
    EXPECT_TRUE(::IsIconic(window));
    EXPECT_EQ(isRunning(name, TRUE), 1);
    EXPECT_TRUE(support::WaitUntil([&] { return !::IsIconic(window); }));

    const support::ImportPatch older = Divert("GetProcAddress", OlderSystem::find);
    OlderSystem::missingEntry = "zlGetNTProcessId";
    EXPECT_EQ(isRunning("tool.exe", FALSE), 0) << "without its outside library";
    OlderSystem::missingEntry = "AllowSetForegroundWindow";
    EXPECT_EQ(ZL(zlAllowSetFGWin)(0), 1);

    pretendedVersion = {.dwPlatformId = VER_PLATFORM_WIN32_WINDOWS};
    const support::ImportPatch windows9x = Divert("GetVersionExA", PretendVersion);
    EXPECT_EQ(isRunning("TOOL.exe", FALSE), 1);
    EXPECT_EQ(isRunning("winutil_test.exe", FALSE), 0) << "the snapshot leaves the caller out";
    OlderSystem::missingEntry = "Process32Next";
    EXPECT_EQ(isRunning("tool.exe", FALSE), 0) << "without the tool-help functions";
}

TEST(WinUtilProcesses, TheHiddenProgramEditorIsRepresentedByThePanelEditor) {
    InstallChild("rilo.exe");
    const support::ChildProcess child("rilo.exe hidden");
    AwaitChildWindow();
    char name[] = "rilo.exe";
    EXPECT_EQ(MessageFrom("Program Already Running",
                          [&] {
                              ZL(zlIsTaskRunning)
                              (name, TRUE);
                          }),
              "Rilo is already running but is not visible\nIt is probably executing another program");
    EXPECT_EQ(ZL(zlClosePLdEditor)(), 1);

    const HWND editor = ::CreateWindowA("STATIC", "PLD", WS_OVERLAPPEDWINDOW | WS_MINIMIZE, 0, 0, 200, 100,
                                        nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(ZL(zlIsTaskRunning)(name, TRUE), 1);
    EXPECT_FALSE(::IsIconic(editor));
    EXPECT_EQ(ZL(zlClosePLdEditor)(), 2);
    MSG posted{};
    ::PeekMessageA(&posted, editor, WM_COMMAND, WM_COMMAND, PM_REMOVE);
    EXPECT_EQ(posted.wParam, 26u);
}

TEST(WinUtilProcesses, TwoProcessesShareAMapping) {
    void* view = nullptr;
    HANDLE mapping = nullptr;
    if (support::Role() == "second") {
        ASSERT_EQ(Number(ZL(zlOpenFileMapping)("shared", &view, &mapping)), 0);
        *static_cast<int*>(view) *= 2;
        return;
    }
    ASSERT_EQ(Number(ZL(zlCreateFileMapping)("shared", sizeof(int), &view, &mapping)), 0);
    *static_cast<int*>(view) = 21;
    EXPECT_EQ(support::StartAs("second").wait(), 0u);
    EXPECT_EQ(*static_cast<int*>(view), 42);
    EXPECT_EQ(Number(ZL(zlCloseFileMapping)(nullptr, mapping)), -9);
    EXPECT_EQ(Number(ZL(zlCloseFileMapping)(view, mapping)), 0);
    EXPECT_EQ(Number(ZL(zlOpenFileMapping)("shared", &view, &mapping)), -4);
}

TEST(WinUtilProcesses, TheSystemInformationToolIsNotMistakenForItsPathUpToABlank) {
    const auto point = [](const char* key, const char* name, std::string_view path) {
        ZL(SetRegistryValueEx)(RegistryRoot::LocalMachine, key, name, path.data(), path.size() + 1, REG_SZ);
    };
    const char* const toolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
    point(toolKey, "PATH", "missing.exe");
    EXPECT_EQ(ZL(zlAboutSystemInfo)(), 0);

    ZL(DeleteRegistryKeyEx)(RegistryRoot::LocalMachine, toolKey);
    point("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", ".\\my tools");
    InstallChild("my tools/msinfo32.exe");
    PutFile("my.exe", "a decoy");
    EXPECT_EQ(ZL(zlAboutSystemInfo)(), 1);
    EXPECT_TRUE(support::WaitUntil([] { return FileExists("path.txt"); }));
}

/// Plays the shell's list of taskbar buttons, and notes what it is told.
struct TaskbarStandIn : ITaskbarList {
    static constexpr GUID kClass{
        0x56FDF344, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
    static constexpr GUID kInterface{
        0x56FDF342, 0xFD6D, 0x11D0, {0x95, 0x8A, 0x00, 0x60, 0x97, 0xC9, 0xA0, 0x90}};
    static inline std::string log;

    static HRESULT WINAPI create(REFCLSID classId, IUnknown*, DWORD, REFIID interfaceId, void** object) {
        static TaskbarStandIn list;
        if (classId != kClass || interfaceId != kInterface) return REGDB_E_CLASSNOTREG;
        *object = &list;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return note("released "), 1; }
    HRESULT STDMETHODCALLTYPE HrInit() override { return note("init "); }
    HRESULT STDMETHODCALLTYPE AddTab(HWND) override { return note("add "); }
    HRESULT STDMETHODCALLTYPE DeleteTab(HWND) override { return note("delete "); }
    HRESULT STDMETHODCALLTYPE ActivateTab(HWND) override { return note("activate "); }
    HRESULT STDMETHODCALLTYPE SetActiveAlt(HWND) override { return note("alt "); }

    static HRESULT note(const char* event) {
        log += event;
        return S_OK;
    }
};

TEST(WinUtilProcesses, OnlyAShellThatKnowsTheTaskbarListIsAskedToChangeIt) {
    const support::ImportPatch shell = Divert("CoCreateInstance", TaskbarStandIn::create);
    const AppWindow app;
    ZL(zlAddTaskbarTab)(app.get());
    ZL(zlDeleteTaskbarTab)(app.get());
    EXPECT_EQ(TaskbarStandIn::log, "init add released init delete released ");

    TaskbarStandIn::log.clear();
    ::ShowWindow(app.get(), SW_HIDE);
    ZL(zlAddTaskbarTab)(app.get());
    ::ShowWindow(app.get(), SW_SHOWNA);
    const support::ImportPatch windows95 = Divert("GetProcAddress", OlderSystem::find);
    OlderSystem::missingEntry = "DllGetVersion";
    ZL(zlDeleteTaskbarTab)(app.get());
    EXPECT_EQ(TaskbarStandIn::log, "");
}

TEST(WinUtilProcesses, WindowsVersionsHaveTheirCodes) {
    const struct {
        DWORD platformId, major, minor;
        int platform, code;
    } cases[] = {{0, 3, 10, 8, 3}, {1, 4, 0, 16, 4},  {1, 4, 10, 16, 7}, {1, 4, 90, 16, 9}, {2, 4, 0, 32, 5},
                 {2, 5, 0, 32, 8}, {2, 5, 1, 32, 10}, {2, 10, 0, 32, 5}, {3, 1, 0, 0, 1}};
    const support::ImportPatch patch = Divert("GetVersionExA", PretendVersion);
    for (const auto& c : cases) {
        pretendedVersion = {
            .dwMajorVersion = c.major, .dwMinorVersion = c.minor, .dwPlatformId = c.platformId};
        Platform platform{};
        std::int32_t version = 0;
        ZL(GetWinVersion)(&platform, &version);
        EXPECT_EQ(std::tuple(Number(platform), version, Number(ZL(GetWinVersionEx)())),
                  std::tuple(c.platform, Number(c.major + 256 * c.minor), c.code));
    }
}

}  // namespace
}  // namespace winutil
