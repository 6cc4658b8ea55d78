/*
 * Checks how a conversation reacts when the system asks the session to end, depending on the digit
 * given in PLDEND. The queries are sent to the panel's window from a second thread, while the
 * program's thread either converses, calls the runtime or pumps messages itself. The program is
 * told through a named event that each test creates before the query, or leaves out on purpose.
 * The last tests close the owner of a conversed dialog instead of ending the session.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "common/handles.h"
#include "tests/runtime/window/session/linked_session.h"
#include "tests/runtime/window/support/shown_panel.h"
#include "tests/support/message_box.h"
#include "tests/support/wait.h"

namespace runtime {
namespace {

using support::LinkedRuntime;

/// The name under which the program waits to be told.
std::string EventName() {
    // Eight hex digits and the terminator. The bytes of the process id go in lowest first, so
    // process 0x00001A2C gives "2C1A0000" and not the digits as they are usually read. The name
    // differs between processes, so test programs that run side by side do not wake each other.
    char tag[9];
    std::snprintf(tag, sizeof tag, "%02X%02X%02X%02X", static_cast<unsigned>(::GetCurrentProcessId() & 0xFF),
                  static_cast<unsigned>((::GetCurrentProcessId() >> 8) & 0xFF),
                  static_cast<unsigned>((::GetCurrentProcessId() >> 16) & 0xFF),
                  static_cast<unsigned>(::GetCurrentProcessId() >> 24));
    return std::string("PLDEV") + tag;
}

TEST(EndSession, IsRefusedWithAMessageWithoutTheOption) {
    support::LinkedSession session;
    const KeyCode key = session.converse([&] {
        // The sending thread stays blocked until the message box is answered, so the answer is
        // collected only after that. Calling get() first would leave the user's thread waiting for
        // a box that nobody closes.
        std::future<LRESULT> answer = session.askToEndSession();
        EXPECT_EQ(session.user.answerMessageBox("End session"), "Please exit active application");
        EXPECT_EQ(answer.get(), FALSE);
        // The refusal leaves the conversation running. It takes the user's own Enter to end it,
        // which is why the key below is the ordinary one and not the event.
        session.user.click(session.window);
        session.user.type("\r");
    });
    EXPECT_EQ(key, key::kEnter);
}

TEST(EndSession, TellsTheProgramAtTheQueryAndWaitsForItsNextCall) {
    support::LinkedSession session("PLDEND=3");
    // An auto-reset event that starts unsignalled. It has to exist before the query is sent,
    // because the runtime finds the program by this name.
    const common::KernelHandle told(::CreateEventA(nullptr, FALSE, FALSE, EventName().c_str()));
    std::atomic<bool> calledBack = false;
    // Plays the program's other thread: it wakes when told and makes the next call. The wait is
    // bounded, so a runtime that never signals fails the test after 30 seconds instead of hanging
    // it.
    std::thread program([&] {
        ASSERT_EQ(::WaitForSingleObject(told.get(), 30000), WAIT_OBJECT_0);
        calledBack = true;
        session.library.call(FunctionCode::NoOperation);
    });
    const KeyCode key = session.converse([&] { EXPECT_EQ(session.askToEndSession().get(), TRUE); });
    program.join();
    EXPECT_EQ(key, event::kEndSession);
    EXPECT_TRUE(calledBack);
}

TEST(EndSession, NeverWaitsForAProgramThatDoesNotCallAgain) {
    support::LinkedSession session("PLDEND=3");
    const common::KernelHandle told(::CreateEventA(nullptr, FALSE, FALSE, EventName().c_str()));
    const KeyCode key = session.converse([&] { EXPECT_EQ(session.askToEndSession().get(), TRUE); });
    EXPECT_EQ(key, event::kEndSession);
    // A timeout of nought only looks at the event, so this passes only if the runtime had
    // signalled it by the time the conversation ended. No thread ever calls back here.
    EXPECT_EQ(::WaitForSingleObject(told.get(), 0), WAIT_OBJECT_0);
}

// With the same option but no event of that name, the query is still granted, yet the conversation
// goes on until the user types Enter.
TEST(EndSession, WithoutTheProgramsEventEndsAtOnce) {
    support::LinkedSession session("PLDEND=3");
    const KeyCode key = session.converse([&] {
        EXPECT_EQ(session.askToEndSession().get(), TRUE);
        session.user.click(session.window);
        session.user.type("\r");
    });
    EXPECT_EQ(key, key::kEnter);
}

TEST(EndSession, AtTheEndItselfTellsTheProgramWhenTheOptionSaysSo) {
    support::LinkedSession session("PLDEND=2");
    const common::KernelHandle told(::CreateEventA(nullptr, FALSE, FALSE, EventName().c_str()));
    std::thread program([&] {
        ASSERT_EQ(::WaitForSingleObject(told.get(), 30000), WAIT_OBJECT_0);
        session.library.call(FunctionCode::NoOperation);
    });
    const KeyCode key = session.converse([&] {
        EXPECT_EQ(session.askToEndSession().get(), TRUE);
        // Sent on the user's thread while the program's thread is conversing, so it returns once
        // that thread has handled it. With digit 2 it is this message, after the granted query,
        // that ends the conversation.
        EXPECT_EQ(::SendMessageA(session.window, WM_ENDSESSION, TRUE, 0), 0);
    });
    program.join();
    EXPECT_EQ(key, event::kEndSession);
}

/// Shows the panel without conversing it, and answers its window.
HWND DisplayWithoutConversing(const support::RuntimeClient& library) {
    support::CompilePanels(library, support::kSimplePanel);
    support::WindowBlock window;
    window.definition.name = "MAIN";
    EXPECT_EQ(library.call(FunctionCode::OpenWindow, &window), 0);
    EXPECT_EQ(library.callWithName(FunctionCode::LoadPanel, "MAIN"), 0);
    EXPECT_EQ(library.call(FunctionCode::DisplayWindow), 0);
    return ::GetActiveWindow();
}

/// Sends the message from another thread, and lets the runtime take it as it displays the window.
LRESULT SendWhileDisplaying(const support::RuntimeClient& library, HWND window, UINT message, WPARAM wParam) {
    // A message sent from another thread is delivered only when the window's own thread looks for
    // messages, so the caller must keep working until the answer is ready. The lambda may refer to
    // the parameters because get() is reached before they go out of scope.
    std::future<LRESULT> answer =
        std::async(std::launch::async, [&] { return ::SendMessageA(window, message, wParam, 0); });
    EXPECT_TRUE(support::WaitUntil([&] {
        library.call(FunctionCode::DisplayWindow);
        return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    return answer.get();
}

/// The same, taking it as the program's own message loop would, outside any call.
LRESULT SendWhilePumping(HWND window, UINT message, WPARAM wParam) {
    std::future<LRESULT> answer =
        std::async(std::launch::async, [&] { return ::SendMessageA(window, message, wParam, 0); });
    EXPECT_TRUE(support::WaitUntil([&] {
        // Empties the queue on each round. PeekMessage also delivers messages sent by other
        // threads, and that is how the waiting SendMessage gets its answer, even when nothing is
        // queued.
        MSG queued;
        while (::PeekMessageA(&queued, nullptr, 0, 0, PM_REMOVE)) ::DispatchMessageA(&queued);
        return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }));
    return answer.get();
}

// Starts at 3, where a query would tell the program at once. No converse call has been made, so
// the first query only brings the digit down to 2, and the event stays unsignalled both then and
// at the end.
TEST(EndSession, EachQueryBeforeTheFirstCallLowersTheDigitAndTheEndTellsNoOneWithoutAConverseCall) {
    const support::RuntimeClient library = LinkedRuntime();
    library.setOptions("PLDEND=3");
    const HWND window = DisplayWithoutConversing(library);
    ASSERT_NE(window, nullptr);
    const common::KernelHandle told(::CreateEventA(nullptr, FALSE, FALSE, EventName().c_str()));

    // At 2 the program is told only when the session ends.
    EXPECT_EQ(SendWhileDisplaying(library, window, WM_QUERYENDSESSION, 0), TRUE);
    EXPECT_EQ(::WaitForSingleObject(told.get(), 0), WAIT_TIMEOUT);

    // While the end waits for a converse call, other calls are turned away, but one without a block
    // goes through.
    std::thread program([&] {
        // Repeats the call until it is answered with 1, which shows that the main thread has
        // entered its wait for the end. Only then is the call without a block tried, so both fall
        // into the same wait.
        EXPECT_TRUE(support::WaitUntil([&] { return library.call(FunctionCode::NoOperation) == 1; }));
        const auto code = static_cast<std::int16_t>(FunctionCode::NoOperation);
        EXPECT_EQ(library.entryPoint()(&code, nullptr), 0);
    });
    EXPECT_EQ(SendWhilePumping(window, WM_ENDSESSION, TRUE), 0);
    program.join();
    EXPECT_EQ(::WaitForSingleObject(told.get(), 0), WAIT_TIMEOUT);
    library.call(FunctionCode::DisplayWindow);
    EXPECT_EQ(library.call(FunctionCode::EndSession), 0);
}

/// Converses a dialog while its owner is asked to close, then Enter is typed. The option is read once in a
/// process, so each test has one.
KeyCode CloseOwnerOfConversedWindow(std::string_view options) {
    constexpr char kOwnerAndDialog[] = R"(
panel MAIN size=40x8 window=main title=Main keys=Enter
end
panel SECOND size=30x6 row=10 column=100 window=dialog title=Second keys=Enter
  entry 1,1 length=4
end)";
    support::LinkedSession session(options, kOwnerAndDialog);
    session.block.control.panelName = "SECOND";
    session.block.options.open = OpenOption::OpenWindow;
    // The block now names SECOND, while session.window is still the window of MAIN, taken when the
    // session was built. The close message therefore goes to the owner and not to the dialog being
    // conversed.
    const KeyCode key = session.converse([&] {
        // Taken before the key, which comes as input.
        ::PostMessageA(session.window, WM_CLOSE, 0, 0);
        session.user.type("\r");
    });
    EXPECT_TRUE(::IsWindow(session.window));
    return key;
}

TEST(EndSession, ClosingTheOwnerOfTheConversedWindowEndsTheCallWhenTheOptionSaysSo) {
    EXPECT_EQ(CloseOwnerOfConversedWindow("PLDEND=4"), event::kOwnerClose);
}

TEST(EndSession, ClosingTheOwnerOfTheConversedWindowIsIgnoredWithoutTheOption) {
    EXPECT_EQ(CloseOwnerOfConversedWindow("PLDEND=3"), key::kEnter);
}

}  // namespace
}  // namespace runtime
