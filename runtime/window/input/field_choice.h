// The user choosing a field, in the window that is being conversed or in another.
#pragma once

#include <windows.h>

#include "runtime/window/base/window_context.h"

namespace runtime::display {

/// The window in which the user has done something. If that is another than the current one and the
/// conversation lets the user go there, it is current while this lives.
class InputWindow {
public:
    /// Whether the conversation must let the user go there: undoing what was shown there needs no leave.
    enum class Entry { Allowed, Always };

    explicit InputWindow(HWND handle, Entry entry = Entry::Allowed);

    /// False when what was done there is to be ignored.
    explicit operator bool() const { return !isOther_ || context_; }

    bool isOther() const { return isOther_; }
    /// The field that has the input. Nothing in another window.
    Field inputField() const { return inputField_; }

    /// Makes the switch pending, if this is one.
    void markSwitch() const;

    /// Makes a click on a field of this window pending. A button whose key would not take the input of the
    /// field that is left does not take it through the click either.
    void chooseField(Field field) const;

private:
    HWND handle_;
    bool isOther_;
    Field inputField_;
    WindowContext context_;
};

/// Tells the program of the key of a display-only button, if it has one, and answers whether it has.
bool ReportButtonValue(Field button);

}  // namespace runtime::display
