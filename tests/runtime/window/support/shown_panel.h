// A panel in a real window of pld.dll, the program that converses it, and the user in front of it:
//
//     ShownPanel form("panel P size=40x5 keys=Enter\n edit 1,1 length=4\n end");
//     EXPECT_EQ(form.converse([&] { form.user.type("abc\r"); }), key::kEnter);
//     EXPECT_EQ(form.values(), "abc ");
#pragma once

#include <map>

#include "runtime/core/records/window.h"
#include "tests/support/converse_block.h"
#include "tests/support/runtime_client.h"
#include "tests/support/user.h"

namespace support {

#pragma pack(push, 1)

/// The block of the window codes.
struct WindowBlock {
    std::int16_t returnCode = 0;
    std::uint16_t lengths[4]{sizeof lengths + sizeof titleLength, sizeof state, sizeof definition,
                             sizeof title};
    std::uint16_t titleLength = sizeof title;
    runtime::WindowState state{};
    runtime::WindowDefinition definition{};
    common::PaddedText<40> title{""};

    HWND handle() const { return reinterpret_cast<HWND>(state.systemHandle); }
};

#pragma pack(pop)

/// The members of the converse block are the program's: set them before a call and read them after it.
class ShownPanel : public ConverseBlock {
public:
    /// Compiles the source, which is written as in docs/panel-language.md, and opens the window of its first
    /// panel. That is not displayed yet. Failed calls do not prompt.
    explicit ShownPanel(const std::string& source, std::string_view runtimeOptions = "",
                        const std::string& libraryFile = "pld.dll");

    /// Ends the session.
    ~ShownPanel();

    /// Opens the window of another panel of the source, with a blank value area, and converses that from now
    /// on.
    void open(const std::string& name);

    /// Calls `converse-panel` while `actions` run on the user's thread, and answers the key that ended it.
    runtime::KeyCode converse(const std::function<void()>& actions = [] {});

    /// Shows the panel, and handles the messages that this causes.
    void display();

    /// The value area of the panel that is conversed. Blanks follow the text that is set.
    void setValues(std::string_view text);
    std::string values() const;

    /// The record of a window, as `get-window-def` answers it. By default that of the conversed panel.
    WindowBlock windowRecord(const std::string& name = "") const;
    HWND window(const std::string& name = "") const { return windowRecord(name).handle(); }

    /// Of the window that was opened last. These make no call, so the user's thread may use them.
    HWND frame() const { return frame_; }
    HWND controlOf(runtime::FieldId field) const;
    /// The middle of a cell of 8 x 16 pixels, on the screen.
    POINT cell(int row, int column) const;

    ShippedRuntime library;
    User user{library.module()};

private:
    std::string panel() const { return std::string(control.panelName.trimmed()); }
    int call();

    struct ValueArea {
        std::string bytes;
        std::size_t usedLength;
    };
    std::map<std::string, ValueArea> areas_;
    HWND frame_ = nullptr;
};

}  // namespace support
