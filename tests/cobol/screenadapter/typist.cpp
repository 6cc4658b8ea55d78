// A person at the keyboard of a program in COBOL, which cannot hand its calls to `support::User::during`.
// Before each call that waits for input, the program says what the person is to type during it:
//
//     CALL STATIC "userarrives"                          before the first window
//     CALL STATIC "usertypes" USING BY CONTENT Z"ab{Enter}"   keys in braces by name, the rest as typed
//     CALL "VMT" USING ...                               the call during which that is typed
//     CALL STATIC "usersees" USING TITLE SEEN            TITLE ends with a 0 byte; SEEN, PIC S9(9)
//                                                        COMP-5, becomes 1 while such a window shows, else 0
//     CALL STATIC "userread" USING TEXT                  TEXT, PIC X(80), gets the text of the last
//                                                        message box that "{Message}" answered with OK
//     CALL STATIC "userleaves"                           at the end
//
// A failure ends the process with a message, as for any test.
#include <windows.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "tests/support/require.h"
#include "tests/support/user.h"
#include "tests/support/wait.h"

namespace {

const std::map<std::string, int, std::less<>> kKeyNames = {
    {"Enter", VK_RETURN}, {"Tab", VK_TAB}, {"Backspace", VK_BACK}, {"Esc", VK_ESCAPE},
    {"Down", VK_DOWN},    {"F2", VK_F2},   {"F5", VK_F5},
};

/// In braces, though no key: the box titled so is answered with OK.
constexpr std::string_view kMessageBox = "Message";
constexpr std::size_t kReadLength = 80;

struct Typist {
    // The program's calls load the library as well, and it stays until the process ends.
    support::User user{::LoadLibraryA("vmt.dll")};
    std::thread actions;
    std::atomic<bool> finished = true;
    std::string lastMessage;
};
std::unique_ptr<Typist> typist;

Typist& Present() {
    support::Require(typist != nullptr, "find the typist, who has not arrived");
    return *typist;
}

/// The call that the last keys were typed for has returned.
void FinishTyping() {
    Typist& person = Present();
    person.user.noteCallReturned();
    // The typist may still be reading the program's windows, which takes sent messages.
    support::Require(support::WaitUntil([&] {
                         MSG message{};
                         ::PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
                         return person.finished.load();
                     }),
                     "see the typist finish");
    if (person.actions.joinable()) person.actions.join();
}

void Type(Typist& person, std::string_view keys) {
    support::User& user = person.user;
    while (!keys.empty()) {
        if (keys.front() != '{') {
            user.type(keys.substr(0, 1));
            keys.remove_prefix(1);
            continue;
        }
        const std::size_t end = keys.find('}');
        support::Require(end != std::string_view::npos, "read a key's name in " + std::string(keys));
        if (keys.substr(1, end - 1) == kMessageBox) {
            person.lastMessage = user.answerMessageBox(std::string(kMessageBox));
            keys.remove_prefix(end + 1);
            continue;
        }
        const auto key = kKeyNames.find(keys.substr(1, end - 1));
        support::Require(key != kKeyNames.end(), "know the key " + std::string(keys.substr(0, end + 1)));
        user.press({key->second});
        keys.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" {

void userarrives() {
    support::Require(typist == nullptr, "let the typist arrive once");
    typist = std::make_unique<Typist>();
}

void usertypes(const char* keys) {
    FinishTyping();
    Typist& person = Present();
    person.user.noteCallMade();
    person.finished = false;
    person.actions = std::thread([&person, text = std::string(keys)] {
        // Until the program's call waits, for input or in a dialog, there is no window to take the keys.
        person.user.act([] {});
        Type(person, text);
        person.finished = true;
    });
}

void usersees(const char* title, std::int32_t* seen) {
    FinishTyping();
    const HWND window = support::WindowTitled(title);
    *seen = window != nullptr && ::IsWindowVisible(window) ? 1 : 0;
}

void userread(char* text) {
    FinishTyping();
    std::string read = Present().lastMessage.substr(0, kReadLength);
    read.resize(kReadLength, ' ');
    read.copy(text, kReadLength);
}

void userleaves() {
    FinishTyping();
    typist.reset();
}
}
