#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <utility>

namespace standins {

/// Plays the outside source-editor control: a window that notes the settings it is given, and
/// answers questions with what the test has laid ready.
class EditorControl {
public:
    EditorControl();
    EditorControl(const EditorControl&) = delete;
    ~EditorControl();

    HWND window() const { return window_; }

    std::string log;                                     ///< "message(wParam,lParam) " of each number set.
    std::map<std::pair<UINT, WPARAM>, LRESULT> answers;  ///< By the message that asks.
    std::string colors, lineNumbering;
    HFONT font = nullptr;

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    HWND window_;
};

}  // namespace standins
