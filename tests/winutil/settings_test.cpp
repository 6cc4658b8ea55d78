#include "common/gdi_handles.h"
#include "tests/standins/editor_control/editor_control.h"
#include "tests/winutil/support/application.h"
#include "winutil/settings/editor_control.h"
#include "winutil/settings/editor_placement.h"
#include "winutil/settings/ini_file.h"
#include "winutil/settings/registry.h"

namespace winutil {
namespace {

constexpr char kKey[] = "Software\\WinUtilTest";
constexpr char kEditorKey[] = "Software\\Zolan\\PLD";

void SetNumber(const char* key, const char* name, DWORD number) {
    ASSERT_EQ(Number(ZL_EX(SetRegistryValue)(key, name, &number, sizeof number, REG_DWORD)), 0);
}

int GetNumber(const char* key, const char* name) {
    int number = -1;
    ZL_EX(GetRegistryValue)(key, name, &number, sizeof number, nullptr);
    return number;
}

class WinUtilSettings : public testing::Test {
protected:
    WinUtilSettings() {
        for (const char* key : {kKey, kEditorKey}) ::RegDeleteKeyA(HKEY_CURRENT_USER, key);
    }

    int applyToControl(int whitespace) {
        control.log.clear();
        return Shipped().entry<decltype(GetCodeMaxWinProps)>(kApplyEntry)(control.window(), kKey, whitespace);
    }

    /// These two have the names that a C++ compiler of the platform gives, in place of "_Name@n".
    static constexpr char kApplyEntry[] = "?GetCodeMaxWinProps@@YGHPAUHWND__@@PADH@Z";
    static constexpr char kWhitespaceEntry[] = "?GetCodeMaxShowWhitespace@@YGHPAUHWND__@@H@Z";

    standins::EditorControl control;
};

TEST_F(WinUtilSettings, RegistryRoundTrip) {
    TextItem text{};
    DWORD type = 0, size = text.size();
    const auto read = [&](const char* name, DWORD room = 99) {
        return Number(ZL_EX(GetRegistryValue)(kKey, name, text.data(), room, &type));
    };
    EXPECT_EQ(read("text"), 10);
    EXPECT_EQ(Number(ZL_EX(SetRegistryValue)(kKey, "text", "hello", 6, REG_SZ)), 0);
    EXPECT_EQ(read("text", 3), 11);
    EXPECT_EQ(read("text"), 0);
    EXPECT_STREQ(text.data(), "hello");

    EXPECT_EQ(Number(ZL_EX(SetRegistryBinValue)(kKey, "bytes", "abc", 3, REG_SZ)), 0);
    EXPECT_EQ(read("bytes"), 12);
    EXPECT_STREQ(text.data(), "abclo");
    EXPECT_EQ(Number(ZL_EX(GetRegistryBinValue)(kKey, "bytes", text.data(), &size, &type)), 0);
    EXPECT_EQ(std::pair(size, type), std::pair(3ul, DWORD{REG_BINARY}));

    for (const int expected : {0, 11}) EXPECT_EQ(Number(ZL_EX(DeleteRegistryValue)(kKey, "text")), expected);
    for (const int expected : {0, 10}) EXPECT_EQ(Number(ZL_EX(DeleteRegistryKey)(kKey)), expected);
}

TEST_F(WinUtilSettings, TheSelectorChoosesTheRoot) {
    const struct {
        RegistryRoot selector;
        HKEY root;
        const char* key;
    } cases[] = {{RegistryRoot{0}, HKEY_CLASSES_ROOT, "WinUtilTest"},
                 {RegistryRoot{2}, HKEY_LOCAL_MACHINE, kKey},
                 {RegistryRoot{3}, HKEY_USERS, ".Default\\WinUtilTest"},
                 {RegistryRoot{7}, HKEY_CURRENT_USER, kKey}};
    for (const auto& [selector, root, key] : cases) {
        SCOPED_TRACE(Number(selector));
        EXPECT_EQ(Number(ZL(SetRegistryValueEx)(selector, key, "name", "x", 2, REG_SZ)), 0);
        EXPECT_EQ(::RegGetValueA(root, key, "name", RRF_RT_REG_SZ, nullptr, nullptr, nullptr), ERROR_SUCCESS);
        EXPECT_EQ(Number(ZL(GetRegistryValueEx)(selector, key, "name", TextItem{}.data(), 9, nullptr)), 0);
        EXPECT_EQ(Number(ZL(DeleteRegistryValueEx)(selector, key, "name")), 0);
        EXPECT_EQ(Number(ZL(DeleteRegistryKeyEx)(selector, key)), 0);
    }
}

TEST_F(WinUtilSettings, IniRoundTrip) {
    const char* const file = ".\\test.ini";
    const std::int32_t fallback = 42, lowest = INT32_MIN;
    std::int32_t number = 0;
    EXPECT_EQ(ZL_EX(GetNumValue)("S", "n", &fallback, &number, file), 2);
    EXPECT_EQ(number, 42);
    EXPECT_TRUE(ZL_EX(SetNumValue)("S", "n", &lowest, file));
    EXPECT_EQ(ZL_EX(GetNumValue)("S", "n", &fallback, &number, file), 11);
    EXPECT_EQ(number, lowest);
    EXPECT_TRUE(ZL_EX(SetStringValue)("S", "n", " +99999999999 tons", file));
    EXPECT_EQ(ZL_EX(GetNumValue)("S", "n", &fallback, &number, file), 17);
    EXPECT_EQ(number, INT32_MAX);

    TextItem text{};
    EXPECT_EQ(ZL_EX(GetStringValue)("S", "t", "none", text.data(), file), 4);
    EXPECT_TRUE(ZL_EX(SetStringValue)("S", "t", std::string(400, 'x').c_str(), file));
    EXPECT_EQ(ZL_EX(GetStringValue)("S", "t", "none", text.data(), file), 255);
    EXPECT_EQ(text.data(), std::string(255, 'x'));
}

TEST_F(WinUtilSettings, TheEditorControlGetsDefaultsAndNoBlockOfAWrongSize) {
    EXPECT_EQ(applyToControl(1), 0);
    EXPECT_EQ(control.log, "2634(1,0) ");

    const auto showWhitespace = Shipped().entry<decltype(GetCodeMaxShowWhitespace)>(kWhitespaceEntry);
    for (const int flag : {1, 2}) EXPECT_EQ(showWhitespace(control.window(), flag), 1);
    EXPECT_EQ(showWhitespace(nullptr, 1), 0);
    EXPECT_EQ(control.log, "2634(1,0) 2824(1,0) 2824(0,0) ");
    for (const auto& [mangled, plain] :
         {std::pair(kApplyEntry, "GetCodeMaxWinProps"), {kWhitespaceEntry, "GetCodeMaxShowWhitespace"}}) {
        EXPECT_EQ(Shipped().entry<void()>(mangled),
                  Shipped().entry<void()>(("ex" + std::string(plain)).c_str()));
        EXPECT_FALSE(Shipped().exports(('_' + std::string(plain) + "@8").c_str()) ||
                     Shipped().exports(('_' + std::string(plain) + "@12").c_str()));
    }

    for (const auto& [name, size] : {std::pair("Colors", 123), {"CMFont", 28}, {"LineNumbering", 13}}) {
        ZL(SetRegistryBinValue)(kKey, name, TextItem{}.data(), size, 0);
    }
    EXPECT_EQ(applyToControl(2), 1);
    EXPECT_EQ(control.log,
              "2634(1,0) 4724(1,1) 4724(0,1) 4744(1,1) 4744(0,1) 2964(0,0) 4124(2,0) 2844(0,0) 2884(1,0) "
              "2904(1,0) 2915(1,0) 2917(1,0) 2944(0,0) 2955(0,0) 2835(0,0) 2845(8,0) 4784(0,0) 2824(0,0) ");
    EXPECT_TRUE(control.colors.empty() && control.lineNumbering.empty() && control.font == nullptr);
}

TEST_F(WinUtilSettings, EditorControlRoundTrip) {
    const LOGFONTA courier{.lfHeight = 17, .lfFaceName = "Courier"};
    const common::Font font(::CreateFontIndirectA(&courier));
    standins::EditorControl source;
    source.font = font.get();
    source.colors.assign(124, 'c');
    source.lineNumbering.assign(12, 'n');
    const std::pair<UINT, WPARAM> questions[] = {
        {2644, 0}, {4734, 1}, {4734, 0}, {4754, 1}, {4754, 0}, {2974, 0}, {4134, 0}, {2854, 0}, {2894, 0},
        {2914, 0}, {2916, 0}, {2918, 0}, {2954, 0}, {2956, 0}, {2836, 0}, {2846, 0}, {4794, 0}};
    for (int answer = 10; const auto& question : questions) source.answers[question] = answer++;

    EXPECT_EQ(ZL_EX(SetCodeMaxWinProps)(source.window(), kKey), 1);
    EXPECT_EQ(GetNumber(kKey, "TabSize"), 25);
    EXPECT_EQ(applyToControl(1), 1);
    EXPECT_EQ(control.log,
              "2634(10,0) 4724(1,11) 4724(0,12) 4744(1,13) 4744(0,14) 2964(15,0) 4124(16,0) 2844(17,0) "
              "2884(18,0) 2904(19,0) 2915(20,0) 2917(21,0) 2944(22,0) 2955(23,0) 2835(24,0) 2845(25,0) "
              "4784(26,0) 2824(1,0) ");
    EXPECT_EQ(control.colors + control.lineNumbering, source.colors + source.lineNumbering);
    LOGFONTA applied{};
    ::GetObjectA(control.font, sizeof applied, &applied);
    EXPECT_STREQ(applied.lfFaceName, "Courier");
}

TEST_F(WinUtilSettings, TheEditorsWindowsReturnToTheirPlaces) {
    const AppWindow app;
    ::SetWindowTextA(app.get(), "PLD");
    std::vector<HWND> windows{app.get()};
    while (windows.size() < 4) {
        windows.push_back(
            ::CreateWindowA("STATIC", "", WS_CHILD, 1, 2, 30, 40, windows.back(), nullptr, nullptr, nullptr));
    }
    EXPECT_EQ(ZL(zlSaveEditorMetrics)(), 0);
    EXPECT_EQ(ZL(zlSetEditorMetrics)(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(ZL(zlSaveEditorMetrics)(), 0);
    EXPECT_EQ(GetNumber(kEditorKey, "GridBottom"), 42);
    EXPECT_EQ(GetNumber(kEditorKey, "ResetFlag"), -1);

    ::MoveWindow(windows[3], 0, 0, 5, 5, FALSE);
    SetNumber(kEditorKey, "ResetFlag", 1);
    EXPECT_EQ(ZL(zlSetEditorMetrics)(), 1);
    SetNumber(kEditorKey, "ResetFlag", 0);
    SetNumber(kEditorKey, "MainRight", 30000);
    EXPECT_EQ(ZL(zlSetEditorMetrics)(), 0);
    EXPECT_EQ(PlaceOf(windows[3]), "0,0 5x5");

    for (const char* name : {"MainRight", "ChildBottom"}) ZL(DeleteRegistryValue)(kEditorKey, name);
    EXPECT_EQ(ZL(zlSetEditorMetrics)(), 0);
    EXPECT_EQ(PlaceOf(windows[0]), "100,100 539x200");
    EXPECT_EQ(PlaceOf(windows[1]), "1,68 30x249");
    EXPECT_EQ(PlaceOf(windows[3]), "1,2 30x40");
}

}  // namespace
}  // namespace winutil
