#include <windows.h>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "common/handles.h"
#include "tests/runtime/support/linked_runtime.h"
#include "tests/runtime/support/panel_source.h"
#include "tests/support/converse_block.h"
#include "tests/support/message_box.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using support::LinkedRuntime;

constexpr char kPanel[] = "panel MAIN size=40x8 window=main title=Main keys=Enter\n entry 1,1 length=4\nend";

/// The name under which the program waits to be told.
std::string EventName() {
    char tag[9];
    std::snprintf(tag, sizeof tag, "%02X%02X%02X%02X", static_cast<unsigned>(::GetCurrentProcessId() & 0xFF),
                  static_cast<unsigned>((::GetCurrentProcessId() >> 8) & 0xFF),
                  static_cast<unsigned>((::GetCurrentProcessId() >> 16) & 0xFF),
                  static_cast<unsigned>(::GetCurrentProcessId() >> 24));
    return std::string("PLDEV") + tag;
}

/// A program with its panel up, and a user. The user comes before the first window.
class Session {
public:
    explicit Session(std::string_view options) {
        library.setOptions(options);
        support::CompilePanels(library, kPanel);
        block.control.panelName = "MAIN";
        block.options.open = OpenOption::OpenWindow;
        block.control.wait = WaitMode::NoInput;
        support::Require(library.call(FunctionCode::ConversePanel, &block) == 0, "display the panel");
        block.options = {};
        block.control.wait = {};
        window = ::GetActiveWindow();
    }
    ~Session() { library.call(FunctionCode::EndSession); }

    /// Converses while `actions` run on the user's thread.
    KeyCode converse(const std::function<void()>& actions) {
        user.during([&] { EXPECT_EQ(library.call(FunctionCode::ConversePanel, &block), 0); }, actions);
        return block.record.key;
    }

    /// Asks as Windows does, from yet another thread, since the answer may take a message box.
    std::future<LRESULT> query() {
        return std::async(std::launch::async,
                          [this] { return ::SendMessageA(window, WM_QUERYENDSESSION, 0, 0); });
    }

    support::User user{::GetModuleHandleA(nullptr)};
    const support::RuntimeClient library = LinkedRuntime();
    support::ConverseBlock block;
    HWND window = nullptr;
};

TEST(EndSession, IsRefusedWithAMessageWithoutTheOption) {
    Session session("");
    const KeyCode key = session.converse([&] {
        std::future<LRESULT> answer = session.query();
        EXPECT_EQ(session.user.answerMessageBox("End session"), "Please exit active application");
        EXPECT_EQ(answer.get(), FALSE);
        session.user.click(session.window);
        session.user.type("\r");
    });
    EXPECT_EQ(key, key::kEnter);
}

TEST(EndSession, TellsTheProgramAtTheQueryAndWaitsForItsNextCall) {
    Session session("PLDEND=3");
    const common::KernelHandle told(::CreateEventA(nullptr, FALSE, FALSE, EventName().c_str()));
    std::atomic<bool> calledBack = false;
    std::thread program([&] {
        ASSERT_EQ(::WaitForSingleObject(told.get(), 30000), WAIT_OBJECT_0);
        calledBack = true;
        session.library.call(FunctionCode::NoOperation);
    });
    const KeyCode key = session.converse([&] { EXPECT_EQ(session.query().get(), TRUE); });
    program.join();
    EXPECT_EQ(key, event::kEndSession);
    EXPECT_TRUE(calledBack);
}

TEST(EndSession, NeverWaitsForAProgramThatDoesNotCallAgain) {
    Session session("PLDEND=3");
    const common::KernelHandle told(::CreateEventA(nullptr, FALSE, FALSE, EventName().c_str()));
    const KeyCode key = session.converse([&] { EXPECT_EQ(session.query().get(), TRUE); });
    EXPECT_EQ(key, event::kEndSession);
    EXPECT_EQ(::WaitForSingleObject(told.get(), 0), WAIT_OBJECT_0);
}

TEST(EndSession, WithoutTheProgramsEventEndsAtOnce) {
    Session session("PLDEND=3");
    const KeyCode key = session.converse([&] {
        EXPECT_EQ(session.query().get(), TRUE);
        session.user.click(session.window);
        session.user.type("\r");
    });
    EXPECT_EQ(key, key::kEnter);
}

TEST(EndSession, AtTheEndItselfTellsTheProgramWhenTheOptionSaysSo) {
    Session session("PLDEND=2");
    const common::KernelHandle told(::CreateEventA(nullptr, FALSE, FALSE, EventName().c_str()));
    std::thread program([&] {
        ASSERT_EQ(::WaitForSingleObject(told.get(), 30000), WAIT_OBJECT_0);
        session.library.call(FunctionCode::NoOperation);
    });
    const KeyCode key = session.converse([&] {
        EXPECT_EQ(session.query().get(), TRUE);
        EXPECT_EQ(::SendMessageA(session.window, WM_ENDSESSION, TRUE, 0), 0);
    });
    program.join();
    EXPECT_EQ(key, event::kEndSession);
}

}  // namespace
}  // namespace runtime
