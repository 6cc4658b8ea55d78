#include "winutil/settings/editor_control.h"

#include <array>

#include "winutil/settings/settings_key.h"

namespace winutil {
namespace {

enum class Direction : WPARAM { Vertical = 0, Horizontal = 1 };

struct NumberSetting {
    const char* name;
    DWORD fallback;
    UINT applyMessage;
    UINT readMessage;
    std::optional<Direction> direction;  // When there is one it takes wParam, and the value lParam.
};

constexpr NumberSetting kColorSyntax{"ColorSyntax", 1, 2634, 2644};
constexpr NumberSetting kNumberSettings[] = {
    kColorSyntax,
    {"HScrollBar", 1, 4724, 4734, Direction::Horizontal},
    {"VScrollBar", 1, 4724, 4734, Direction::Vertical},
    {"HSplitter", 1, 4744, 4754, Direction::Horizontal},
    {"VSplitter", 1, 4744, 4754, Direction::Vertical},
    {"WholeWord", 0, 2964, 2974},
    {"AutoIndentMode", 2, 4124, 4134},
    {"SmoothScrolling", 0, 2844, 2854},
    {"LineToolTips", 1, 2884, 2894},
    {"LeftMargin", 1, 2904, 2914},
    {"ColumnSel", 1, 2915, 2916},
    {"DragDrop", 1, 2917, 2918},
    {"CaseSensitive", 0, 2944, 2954},
    {"PreserveCase", 0, 2955, 2956},
    {"TabExpand", 0, 2835, 2836},
    {"TabSize", 8, 2845, 2846},
    {"SelBoundsEnabled", 0, 4784, 4794},
};

/// A record of the control's own, passed by address in lParam.
template <std::size_t Size>
struct BlockSetting {
    using Block = std::array<std::uint8_t, Size>;

    const char* name;
    UINT applyMessage;
    UINT readMessage;
};

constexpr BlockSetting<124> kColors{"Colors", 2654, 2664};
constexpr BlockSetting<12> kLineNumbering{"LineNumbering", 4924, 4934};
constexpr char kFontValue[] = "CMFont";
constexpr UINT kShowWhitespaceMessage = 2824;

void ApplyNumber(HWND control, const NumberSetting& setting, DWORD value) {
    if (setting.direction) {
        ::SendMessageA(control, setting.applyMessage, static_cast<WPARAM>(*setting.direction), value);
    } else {
        ::SendMessageA(control, setting.applyMessage, value, 0);
    }
}

bool StoreNumber(HWND control, const SettingsKey& key, const NumberSetting& setting) {
    const WPARAM which = setting.direction ? static_cast<WPARAM>(*setting.direction) : 0;
    return key.writeNumber(setting.name, ::SendMessageA(control, setting.readMessage, which, 0));
}

template <typename Setting>
void ApplyBlock(HWND control, const SettingsKey& key, const Setting& setting) {
    if (auto block = key.read<typename Setting::Block>(setting.name)) {
        ::SendMessageA(control, setting.applyMessage, 0, reinterpret_cast<LPARAM>(block->data()));
    }
}

template <typename Setting>
bool StoreBlock(HWND control, const SettingsKey& key, const Setting& setting) {
    typename Setting::Block block{};
    ::SendMessageA(control, setting.readMessage, 0, reinterpret_cast<LPARAM>(block.data()));
    return key.write(setting.name, block);
}

void ApplyFont(HWND control, const SettingsKey& key) {
    std::optional<LOGFONTA> description = key.read<LOGFONTA>(kFontValue);
    if (!description) return;
    description->lfFaceName[LF_FACESIZE - 1] = '\0';

    // The font is never deleted here, since the control goes on using it.
    if (const HFONT font = ::CreateFontIndirectA(&*description)) {
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    }
}

/// A control that has no font of its own has nothing to store.
bool StoreFont(HWND control, const SettingsKey& key) {
    const auto font = reinterpret_cast<HFONT>(::SendMessageA(control, WM_GETFONT, 0, 0));
    LOGFONTA description{};
    if (::GetObjectA(font, sizeof description, &description) == 0) return true;
    return key.write(kFontValue, common::BytesOf(description));
}

}  // namespace

BOOL WINAPI GetCodeMaxWinProps(HWND control, const char* path, int showWhitespace) {
    if (control == nullptr) return FALSE;
    const SettingsKey key = SettingsKey::open(HKEY_CURRENT_USER, path);
    if (!key) {
        ApplyNumber(control, kColorSyntax, TRUE);
        return FALSE;
    }
    for (const NumberSetting& setting : kNumberSettings) {
        ApplyNumber(control, setting, key.read<DWORD>(setting.name).value_or(setting.fallback));
    }
    GetCodeMaxShowWhitespace(control, showWhitespace);
    ApplyBlock(control, key, kColors);
    ApplyFont(control, key);
    ApplyBlock(control, key, kLineNumbering);
    return TRUE;
}

BOOL WINAPI GetCodeMaxShowWhitespace(HWND control, int showWhitespace) {
    if (control == nullptr) return FALSE;
    ::SendMessageA(control, kShowWhitespaceMessage, showWhitespace == 1, 0);
    return TRUE;
}

BOOL WINAPI SetCodeMaxWinProps(HWND control, const char* path) {
    if (control == nullptr) return FALSE;
    const SettingsKey key = SettingsKey::create(HKEY_CURRENT_USER, path);
    const auto store = [&](const NumberSetting& setting) { return StoreNumber(control, key, setting); };
    return key && std::ranges::all_of(kNumberSettings, store) && StoreBlock(control, key, kColors) &&
           StoreFont(control, key) && StoreBlock(control, key, kLineNumbering);
}

}  // namespace winutil
