#include <gtest/gtest.h>

#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/child_process.h"
#include "tests/support/panel_file_client.h"

namespace runtime {
namespace {

using support::ShownPanel;

constexpr char kPanel[] = "panel MAIN size=40x8 window=main title=Main keys=Enter\n end";
constexpr std::size_t kAnswerOffset = 19;

/// `letters` are the icon, the buttons and whether there is Cancel. The title and the lines follow the
/// style whatever `textsLength` declares of them; 0 declares nothing.
std::string BoxBlock(const std::string& letters, const std::string& title,
                     const std::vector<std::string>& lines, std::size_t textsLength = 0) {
    const std::size_t lineLength = lines.front().size();
    std::string block;
    for (const std::uint16_t word : std::initializer_list<std::size_t>{7, 12, 2, 4, textsLength, title.size(),
                                                                       lineLength, lines.size()}) {
        block += common::AsText(common::BytesOf(word));
    }
    block += letters + '?' + title;
    for (const std::string& line : lines) block += line;
    return block;
}

std::vector<int> ButtonsOf(HWND box) {
    std::vector<int> buttons;
    for (const int button : {IDOK, IDYES, IDNO, IDRETRY, IDCANCEL}) {
        if (::IsWindowVisible(::GetDlgItem(box, button))) buttons.push_back(button);
    }
    return buttons;
}

TEST(MessageBoxCall, OffersTheButtonsOfItsLettersAndWritesTheAnswer) {
    ShownPanel form(kPanel);
    const struct {
        const char* letters;
        std::vector<int> buttons;
        int pressed;
        char answer;
    } cases[] = {
        {"i  ", {IDOK}, IDOK, 'o'},
        {"b y", {IDOK, IDCANCEL}, IDCANCEL, 'c'},
        {"qyn", {IDYES, IDNO}, IDYES, 'y'},
        {"qny", {IDYES, IDNO, IDCANCEL}, IDNO, 'n'},
        {"sry", {IDRETRY, IDCANCEL}, IDRETRY, 'r'},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.letters);
        std::string block = BoxBlock(row.letters, "Order   ", {"    ", "one ", "    ", "two "});
        form.user.during([&] { EXPECT_EQ(form.library.call(FunctionCode::ShowMessageBox, block.data()), 0); },
                         [&] {
                             const HWND box = support::WindowTitled("Order");
                             EXPECT_EQ(::GetWindow(box, GW_OWNER), form.frame());
                             EXPECT_EQ(ButtonsOf(box), row.buttons);
                             EXPECT_EQ(form.user.answerMessageBox("Order", row.pressed), "one\r\rtwo");
                         });
        EXPECT_EQ(block[kAnswerOffset], row.answer);
    }
}

TEST(MessageBoxCall, CutsATitleAndATextThatAreTooLong) {
    ShownPanel form(kPanel);
    std::string block = BoxBlock("   ", std::string(300, 't'), std::vector(40, std::string(200, 'x')));
    form.user.during([&] { form.library.call(FunctionCode::ShowMessageBox, block.data()); },
                     [&] { EXPECT_EQ(form.user.answerMessageBox(std::string(203, 't')).size(), 4999u); });
}

TEST(MessageBoxCall, ReadsNothingBeyondTheLengthDeclaredForTheTexts) {
    ShownPanel form(kPanel);
    const std::string title = "Order   ";
    const struct {
        std::size_t textsLength;
        const char* title;
        const char* text;
    } cases[] = {
        {0, "Order", "one\rtwo\rnext"},
        {title.size() + 8, "Order", "one\rtwo"},
        {title.size() + 10, "Order", "one\rtwo\rne"},
        {3, "Ord", ""},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.textsLength);
        std::string block = BoxBlock("   ", title, {"one ", "two ", "next"}, row.textsLength);
        form.user.during([&] { form.library.call(FunctionCode::ShowMessageBox, block.data()); },
                         [&] { EXPECT_EQ(form.user.answerMessageBox(row.title), row.text); });
    }
}

TEST(RuntimeMessage, OverAChildWindowIsNoSwitchAndGivesTheFocusBack) {
    ShownPanel form(R"(
panel MAIN size=40x8 window=main title=Main keys=Enter status-bar show-input-errors=yes
  entry 1,1 length=2 required
end)");
    form.control.switchReporting = SwitchReporting::On;
    const KeyCode key = form.converse([&] {
        form.user.press({VK_RETURN});
        form.user.answerMessageBox(support::TextOf(form.user.activeWindow()));
        form.user.waitUntilIdle();
        form.user.type("ok\r");
    });
    EXPECT_EQ(key, key::kEnter);
    EXPECT_EQ(form.values(), "ok");
}

constexpr DWORD kEndedInOrder = 42;

void WINAPI ExitWithVerdict(UINT, const char* text) {
    const bool inOrder = support::WindowTitled("Main") == nullptr &&
                         std::string_view(text) == "Your application will now be closed";
    std::_Exit(inOrder ? kEndedInOrder : EXIT_FAILURE);
}

TEST(RuntimeMessage, YesToAQuestionClosesTheWindowsAndEndsTheProcess) {
    if (support::Role().empty()) {
        EXPECT_EQ(support::StartAs("program").wait(), kEndedInOrder);
        return;
    }
    const support::ShippedRuntime library("pld");
    const support::ImportPatch fatalExit(library.module(), "FatalAppExitA", ExitWithVerdict);
    library.call(FunctionCode::NoOperation);  // Settles that failures prompt.
    ShownPanel form(kPanel);
    form.user.during([&] { support::OpenPanelFile(library, "missing.pan"); },
                     [&] { form.user.answerMessageBox(support::TextOf(form.user.activeWindow()), IDYES); });
}

}  // namespace
}  // namespace runtime
