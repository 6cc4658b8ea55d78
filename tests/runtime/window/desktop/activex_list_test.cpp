/*
 * Registers made-up classes in the registry, shows a list whose items are OCXLIST, and looks for
 * their entries. The classes must be registered before the panel is displayed and stay so while
 * the entries are read; their destructors remove them. The list may also hold controls registered
 * on the machine, so the tests count one exact entry instead of comparing the whole list.
 */
#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kClass[] = R"(CLSID\{5A1C0DE0-7E57-4C0D-9E57-0000000000C1})";
constexpr char kNoControl[] = R"(CLSID\{5A1C0DE0-7E57-4C0D-9E57-0000000000C2})";

/// Registers a class for the test's time.
class RegisteredClass {
public:
    RegisteredClass(const std::string& key, bool isControl, const std::string& server = R"(C:\gauge.ocx)")
        : key_(key) {
        // The Control subkey is what marks a class as a control. Without it the class keeps the
        // same program name and server, so the two kinds differ in nothing else.
        if (isControl) ::RegSetValueA(HKEY_CLASSES_ROOT, (key + R"(\Control)").c_str(), REG_SZ, "", 0);
        ::RegSetValueA(HKEY_CLASSES_ROOT, (key + R"(\ProgID)").c_str(), REG_SZ, "Test.Gauge.1", 12);
        ::RegSetValueA(HKEY_CLASSES_ROOT, (key + R"(\InProcServer32)").c_str(), REG_SZ, server.c_str(),
                       server.size());
    }
    // Removes the key with its subkeys, also when an assertion ends the test early.
    ~RegisteredClass() { ::RegDeleteTreeA(HKEY_CLASSES_ROOT, key_.c_str()); }

private:
    std::string key_;
};

std::vector<std::string> EntriesOf(HWND list) {
    std::vector<std::string> entries;
    for (int index = 0; index < ::SendMessageA(list, LB_GETCOUNT, 0, 0); ++index) {
        // The length comes without the terminator, which LB_GETTEXT writes into the place the
        // string keeps for its own.
        std::string entry(::SendMessageA(list, LB_GETTEXTLEN, index, 0), '\0');
        ::SendMessageA(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(entry.data()));
        entries.push_back(entry);
    }
    return entries;
}

TEST(ActiveXList, ListsTheRegisteredControlsOnly) {
    const RegisteredClass control(kClass, true);
    const RegisteredClass other(kNoControl, false);
    ShownPanel form("panel MAIN size=60x12 keys=Enter\n list 1,1 size=50x8 length=80 items=OCXLIST\nend");
    form.display();
    const std::vector<std::string> entries = EntriesOf(form.controlOf(1));
    // Both classes would give this very text, so a count of 2 would mean that the one without the
    // Control subkey was listed too.
    EXPECT_EQ(std::ranges::count(entries, R"(Test.Gauge.1 - C:\gauge.ocx)"), 1);
}

TEST(ActiveXList, CutsALongServerPathToTheTwoHundredCharactersItHasRoomFor) {
    // The path has 3 + 250 + 10 = 263 characters. With 15 characters of name and dash before the
    // 200 that are kept, the entry takes 215 of its 250, so the item length is not what cuts it.
    const std::string server = R"(C:\)" + std::string(250, 'd') + R"(\gauge.ocx)";
    const RegisteredClass control(kClass, true, server);
    ShownPanel form("panel MAIN size=60x12 keys=Enter\n list 1,1 size=50x8 length=250 items=OCXLIST\nend");
    form.display();
    const std::vector<std::string> entries = EntriesOf(form.controlOf(1));
    EXPECT_EQ(std::ranges::count(entries, "Test.Gauge.1 - " + server.substr(0, 200)), 1);
}

}  // namespace
}  // namespace runtime
