#include "winutil/settings/editor_placement.h"

#include <array>

#include "winutil/base/window_tools.h"
#include "winutil/settings/settings_key.h"

namespace winutil {
namespace {

constexpr char kEditorKey[] = "Software\\Zolan\\PLD";

/// Holds 1 while a save is under way, so that a half-written set of places is never applied.
constexpr char kResetFlag[] = "ResetFlag";
constexpr DWORD kSaveUnderWay = 1;

struct EditorWindow {
    const char* name;
    RECT fallback;
    std::optional<LONG> leastTop;
};

/// Each is the first child of the one before.
constexpr std::array<EditorWindow, 4> kWindows{{
    {"Main", {0, 0, 639, 451}},
    {"Child", {0, 68, 632, 317}, 68},
    {"Title", {0, 1, 632, 341}},
    {"Grid", {0, 20, 625, 317}},
}};

constexpr char kShowSuffix[] = "Show";
constexpr std::pair<const char*, LONG RECT::*> kSides[] = {
    {"Left", &RECT::left}, {"Top", &RECT::top}, {"Right", &RECT::right}, {"Bottom", &RECT::bottom}};

struct EditorState {
    std::array<HWND, kWindows.size()> windows{};
} state;

void FindEditorWindows() {
    HWND next = FindPanelEditor();
    for (HWND& window : state.windows) window = std::exchange(next, ::GetWindow(next, GW_CHILD));
}

WINDOWPLACEMENT ReadPlacement(const SettingsKey& key, const EditorWindow& window) {
    const std::string name = window.name;
    WINDOWPLACEMENT placement{
        .length = sizeof placement,
        .showCmd = key.read<UINT>((name + kShowSuffix).c_str()).value_or(SW_SHOWNORMAL),
        .ptMinPosition = {-1, -1},
        .ptMaxPosition = {-1, -1},
    };
    RECT& rect = placement.rcNormalPosition;
    for (const auto& [suffix, side] : kSides) {
        rect.*side = key.read<LONG>((name + suffix).c_str()).value_or(window.fallback.*side);
    }
    if (window.leastTop) rect.top = std::max(rect.top, *window.leastTop);
    return placement;
}

bool WritePlacement(const SettingsKey& key, const std::string& name, HWND window) {
    WINDOWPLACEMENT placement{.length = sizeof placement};
    if (!::GetWindowPlacement(window, &placement)) return false;
    for (const auto& [suffix, side] : kSides) {
        if (!key.writeNumber((name + suffix).c_str(), placement.rcNormalPosition.*side)) return false;
    }
    return key.writeNumber((name + kShowSuffix).c_str(), placement.showCmd);
}

}  // namespace

LONG WINAPI zlSetEditorMetrics() {
    FindEditorWindows();
    const SettingsKey key = SettingsKey::open(HKEY_CURRENT_USER, kEditorKey);
    if (!key) return key.error();
    if (key.read<DWORD>(kResetFlag) == kSaveUnderWay) return kSaveUnderWay;

    const RECT main = ReadPlacement(key, kWindows.front()).rcNormalPosition;
    const SIZE screen = ScreenSize();
    if (screen.cx < main.right || screen.cy < main.bottom) return ERROR_SUCCESS;
    for (std::size_t i = 0; i < kWindows.size(); ++i) {
        const WINDOWPLACEMENT placement = ReadPlacement(key, kWindows[i]);
        ::SetWindowPlacement(state.windows[i], &placement);
    }
    ::SetForegroundWindow(state.windows.front());
    return ERROR_SUCCESS;
}

LONG WINAPI zlSaveEditorMetrics() {
    if (!std::ranges::all_of(state.windows, ::IsWindow)) return ERROR_SUCCESS;
    const SettingsKey key = SettingsKey::create(HKEY_CURRENT_USER, kEditorKey);
    if (!key) return key.error();
    if (!key.writeNumber(kResetFlag, kSaveUnderWay)) return ERROR_CANTWRITE;
    for (std::size_t i = 0; i < kWindows.size(); ++i) {
        if (!WritePlacement(key, kWindows[i].name, state.windows[i])) return ERROR_CANTWRITE;
    }
    return key.remove(kResetFlag) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}

}  // namespace winutil
