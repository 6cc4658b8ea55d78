/*
 * Registers the runtime's window classes, and keeps the icon, the optional 3-D library and the
 * options that go with them. InitWindowLayer fills the one shared state and StopWindowLayer
 * empties it, after which the layer can be started again. Before a start, the getters give the
 * defaults.
 */
#include "runtime/window/base/window_layer.h"

#include <shellapi.h>

#include "common/handles.h"
#include "runtime/core/base/number_text.h"
#include "runtime/core/base/options.h"
#include "runtime/core/seams/editor_hooks.h"
#include "runtime/core/seams/printer_services.h"
#include "runtime/core/store/panel_files.h"
#include "runtime/window/base/optional_library.h"
#include "runtime/window/frames/panel_procedure.h"
#include "runtime/window/frames/splitter.h"
#include "runtime/window/labels/label_windows.h"

// The linker puts this at the start of the module.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace runtime::display {
namespace {

constexpr int kDefaultIdlePassLimit = 1000;
constexpr int kFirstVersionWith3DControls = 4;

struct ClassRow {
    WindowClass kind;
    WNDPROC procedure;
};

// Both registering and unregistering go through this table, so a class added here is covered at
// both ends.
constexpr ClassRow kClasses[] = {
    {WindowClass::Panel, PanelWndProc},
    {WindowClass::Splitter, SplitterWndProc},
    {WindowClass::Label, LabelWndProc},
};

using Icon = common::Owner<HICON, common::Calls<::DestroyIcon>>;

struct LayerState {
    bool started = false;
    Icon icon;
    common::Library library3D;
    common::Flags<EditOption> editOptions{};
    int idlePassLimit = kDefaultIdlePassLimit;
} state;

Icon LoadProgramIcon() {
    const std::optional<std::string> path = LocateFile(DerivedFileName("ico"));
    const HICON icon = path ? ::ExtractIconA(ModuleHandle(), path->c_str(), 0) : nullptr;
    // ExtractIconA answers 1 for a file that holds no icons by its kind. That is no handle, and
    // must not reach the owner, which would destroy it.
    const auto notAnIconFile = reinterpret_cast<HICON>(1);
    return Icon(icon != notAnIconFile ? icon : nullptr);
}

void RegisterClasses() {
    // Loaded before the loop, since the classes share this handle; the state keeps it alive while
    // they are registered.
    state.icon = LoadProgramIcon();
    for (const ClassRow& row : kClasses) {
        const std::string name = ClassName(row.kind);
        const WNDCLASSA description{
            .style = CS_DBLCLKS,
            .lpfnWndProc = row.procedure,
            .hInstance = ModuleHandle(),
            .hIcon = state.icon ? state.icon.get() : ::LoadIcon(nullptr, IDI_APPLICATION),
            .hCursor = ::LoadCursor(nullptr, IDC_ARROW),
            .hbrBackground = static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)),
            .lpszClassName = name.c_str(),
        };
        ::RegisterClassA(&description);
    }
}

// Without the library or the entry nothing happens, so callers need not check first.
void Call3DLibrary(const char* entryName, HANDLE argument) {
    if (!state.library3D) return;
    if (auto* entry = common::FindEntry<BOOL WINAPI(HANDLE)>(state.library3D.get(), entryName))
        entry(argument);
}

// '5' gives 0x05, which is OverwriteWhileToggled with ClipboardKeys. '7', a letter or an option
// that is not set gives no bits.
common::Flags<EditOption> ReadEditOptions() {
    const char digit = GetOptionLetter("?EDT").value_or('0');
    const std::uint8_t bits = digit >= '1' && digit <= '6' ? digit - '0' : 0;
    return std::bit_cast<common::Flags<EditOption>>(bits);
}

}  // namespace

HINSTANCE ModuleHandle() {
    // The module's image header lies at its base address, which is what an instance handle holds.
    // GetModuleHandle with null would give the executable's instead.
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

std::string ProcessTag() {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    const DWORD id = ::GetCurrentProcessId();
    std::string tag;
    for (const std::uint8_t byte : common::BytesOf(id)) {
        // The high half of the byte comes first: 0x3A adds "3A".
        tag += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    }
    return tag;
}

std::string ClassName(WindowClass kind) {
    // Indexed by WindowClass, so the stems must keep the order of that enum.
    constexpr const char* kStems[] = {"PLD", "SPL", "ICO"};
    return kStems[static_cast<int>(kind)] + ProcessTag();
}

bool InitWindowLayer() {
    // Marked as started before any of the work, so a call that comes back in from the hook returns
    // at once.
    if (std::exchange(state.started, true)) return false;
    RegisterClasses();
    hooks::ClassesRegisteredHook();
    // Must come before the register call, which does nothing while the library is empty.
    if (IsBeforeWindows4()) state.library3D = LoadOptionalLibrary("ctl3d32.dll");
    Call3DLibrary("Ctl3dRegister", ModuleHandle());
    state.editOptions = ReadEditOptions();
    if (const std::optional<std::string> limit = GetOption("?CHK")) state.idlePassLimit = ParseNumber(*limit);
    return true;
}

bool IsWindowLayerStarted() {
    return state.started;
}

// The order matters: the 3-D library must still be loaded for its unregister call, and the classes
// go before the icon they use. Emptying the state then releases both and clears the started mark.
void StopWindowLayer() {
    printer::ReleasePrinterServices();
    Call3DLibrary("Ctl3dUnregister", ModuleHandle());
    for (const ClassRow& row : kClasses) ::UnregisterClassA(ClassName(row.kind).c_str(), ModuleHandle());
    state = {};
}

bool IsBeforeWindows4() {
    // The low byte is the major version, so 3.51 counts as before 4 and 4.0 does not.
    return LOBYTE(::GetVersion()) < kFirstVersionWith3DControls;
}

bool Is3DLibraryLoaded() {
    return static_cast<bool>(state.library3D);
}

void SubclassFor3D(HWND control) {
    Call3DLibrary("Ctl3dSubclassCtl", control);
}

common::Flags<EditOption> EditOptions() {
    return state.editOptions;
}

int IdlePassLimit() {
    return state.idlePassLimit;
}

}  // namespace runtime::display
