#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/files.h"
#include "tests/support/import_patch.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using support::ShownPanel;

/// What the viewer was asked to show: the file, and the keyword or "(contents)".
std::vector<std::string> shown;
std::atomic<int> shownCount = 0;

BOOL WINAPI RecordHelp(HWND, LPCSTR file, UINT command, ULONG_PTR data) {
    if (command == HELP_QUIT) return TRUE;
    const std::string name = file;
    shown.push_back(name.substr(name.rfind('\\') + 1) + ' ' +
                    (command == HELP_KEY ? reinterpret_cast<const char*>(data) : "(contents)"));
    ++shownCount;
    return TRUE;
}

std::string Source(const std::string& keyword) {
    return "panel MAIN size=40x8 window=main title=Main keys=Enter help-key=F1 help-keyword=" + keyword +
           "\n entry 1,1 length=4\nend";
}

/// Presses F1, waits until the viewer has been asked, if `asks`, and ends the conversation.
void AskForHelp(ShownPanel& form, bool asks) {
    const int before = shownCount;
    EXPECT_EQ(form.converse([&] {
        form.user.press({VK_F1});
        if (asks) {
            EXPECT_TRUE(support::WaitUntil([&] { return shownCount > before; }));
        }
        form.user.type("\r");
    }),
              key::kEnter);
}

TEST(HelpFile, ANamedFileIsShownAtItsKeywordEvenWithoutTheProgramsOwn) {
    support::PutFile("other.hlp", "help");
    ShownPanel form(Source("/other/Index"));
    const support::ImportPatch patch(form.library.module(), "WinHelpA", RecordHelp);
    AskForHelp(form, true);
    EXPECT_EQ(shown, std::vector<std::string>{"other.hlp Index"});
}

TEST(HelpFile, TheProgramsOwnIsNamedAfterItsPanelFile) {
    support::PutFile("test.hlp", "help");
    ShownPanel form(Source("Orders"));
    const support::ImportPatch patch(form.library.module(), "WinHelpA", RecordHelp);
    AskForHelp(form, true);
    EXPECT_EQ(shown, std::vector<std::string>{"test.hlp Orders"});
}

TEST(HelpFile, TheProgramsOwnIsNotLookedForAgainOnceItWasMissing) {
    ShownPanel form(Source("Orders"));
    const support::ImportPatch patch(form.library.module(), "WinHelpA", RecordHelp);
    AskForHelp(form, false);
    support::PutFile("test.hlp", "help");
    AskForHelp(form, false);
    EXPECT_TRUE(shown.empty());
}

TEST(HelpFile, TheProgramsOwnOnceFoundIsLookedForAgainWhenItWentMissing) {
    support::PutFile("test.hlp", "help");
    ShownPanel form(Source("Orders"));
    const support::ImportPatch patch(form.library.module(), "WinHelpA", RecordHelp);
    AskForHelp(form, true);
    ::DeleteFileA("test.hlp");
    AskForHelp(form, false);
    support::PutFile("test.hlp", "help");
    AskForHelp(form, true);
    EXPECT_EQ(shown, (std::vector<std::string>{"test.hlp Orders", "test.hlp Orders"}));
}

TEST(HelpFile, AfterANamedFileWasShownTheProgramsOwnIsLookedForAtEveryRequest) {
    support::PutFile("other.hlp", "help");
    ShownPanel form(
        "panel MAIN size=40x8 window=main title=Main keys=Enter help-key=F1 help-keyword=Orders\n"
        " entry 1,1 length=4 help-key=F2 help-keyword=/other/Index\nend");
    const support::ImportPatch patch(form.library.module(), "WinHelpA", RecordHelp);
    AskForHelp(form, false);
    const int before = shownCount;
    form.converse([&] {
        form.user.press({VK_F2});
        EXPECT_TRUE(support::WaitUntil([&] { return shownCount > before; }));
        form.user.type("\r");
    });
    AskForHelp(form, false);
    support::PutFile("test.hlp", "help");
    AskForHelp(form, true);
    EXPECT_EQ(shown, (std::vector<std::string>{"other.hlp Index", "test.hlp Orders"}));
}

TEST(HelpFile, AKeywordIsCutToWhatTheViewerIsGiven) {
    support::PutFile("test.hlp", "help");
    support::PutFile("other.hlp", "help");
    support::PutFile("longname.hlp", "help");
    const std::string long90(90, 'K');
    const struct {
        std::string keyword;
        std::string shown;
    } cases[] = {
        {long90, "test.hlp " + std::string(80, 'K')},
        {"/other/" + long90, "other.hlp " + std::string(73, 'K')},
        {"/longnamed/" + long90, "longname.hlp " + std::string(69, 'K')},
    };
    for (const auto& [keyword, expected] : cases) {
        shown.clear();
        ShownPanel form(Source(keyword));
        const support::ImportPatch patch(form.library.module(), "WinHelpA", RecordHelp);
        AskForHelp(form, true);
        EXPECT_EQ(shown, std::vector<std::string>{expected}) << keyword;
    }
}

}  // namespace
}  // namespace runtime
